// What the skill kinds share: a row of settings for each level, and the limits of what a designer may put in one.
#pragma once

#include "data/json/AssetFields.h"
#include "data/upgrades/SOSkillData.h"
#include "foundation/helpers/FindBy.h"

namespace Games::Scripts::Core::Battle {

// Of bounces, bolts or pieces from one hit.
constexpr Bounds SKILL_COUNT_BOUNDS = Between(0, 20);

template <class Config>
class LevelledSkill : public SOData::SOSkillData {
public:
    std::vector<Config> levelConfigs;

protected:
    // Null for a level without a row of its own.
    const Config* ConfigOf(int level) const { return FindBy(levelConfigs, &Config::level, level); }

    void ReadKindFields(JsonObject& json) override { json.Read("levelConfigs", levelConfigs); }
};

} // namespace Games::Scripts::Core::Battle
