// Which class reads a skill, by the "kind" that the skill gives in its file. The kinds belong to the battle, and are
// registered before the design tables are loaded.
#pragma once

#include "data/upgrades/SOSkillData.h"

namespace Games::Scripts::SOData {
namespace SkillKinds {

using Factory = std::function<std::unique_ptr<SOSkillData>()>;

void Register(std::string kind, Factory make);

template <class Skill>
void Register(std::string kind)
{
    Register(std::move(kind), [] { return std::make_unique<Skill>(); });
}

} // namespace SkillKinds

void ReadJson(const JsonValue& json, SkillRef& skill);

} // namespace Games::Scripts::SOData
