// One special skill that a hero has won in the running battle. The hero hands its list to every projectile it fires.
#pragma once

#include "data/upgrades/SOSkillData.h"

namespace Games::Scripts::Core::Battle {

struct SpecialSkill {
    int id = 0;
    int level = 0;
    // Without it the skill does nothing.
    SOData::SkillRef cachedData;
};

using SpecialSkills = std::vector<SpecialSkill>;

} // namespace Games::Scripts::Core::Battle
