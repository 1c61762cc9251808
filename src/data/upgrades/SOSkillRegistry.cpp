/*
 * Gathers the skills of every hero in the catalogue into one list, and finds them by id through a
 * map that the first lookup fills.
 */
#include "data/upgrades/SOSkillRegistry.h"

#include "data/upgrades/SOHeroUpgradeData.h"

namespace Games::Scripts::SOData {

const SOSkillData* SOSkillRegistry::GetSkill(int id)
{
    if (_cache.empty()) {
        for (const SkillRef& skill : allSkills) {
            _cache[skill->id] = skill;
        }
    }
    const auto found = _cache.find(id);
    return found != _cache.end() ? found->second.get() : nullptr;
}

void SOSkillRegistry::Read(JsonObject& json)
{
    SOHeroUpgradeData catalogue;
    catalogue.Read(json);
    for (const SOSkillUpgrade& hero : catalogue.skillUpgrades) {
        // The pointers are shared, so the skills outlive the local catalogue.
        allSkills.insert(allSkills.end(), hero.skillData.begin(), hero.skillData.end());
    }
}

} // namespace Games::Scripts::SOData
