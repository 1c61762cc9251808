/*
 * Answers which side upgrades and skills belong to a hero, and filters both lists down to the
 * heroes unlocked in the player's save. The lookups return pointers into the catalogue's own
 * vectors, so those must not be changed while a result is in use.
 */
#include "data/upgrades/SOHeroUpgradeData.h"

#include "data/json/ListFields.h"
#include "data/records/PlayerModel.h"
#include "data/upgrades/SkillKinds.h"
#include "foundation/helpers/FindBy.h"

namespace Games::Scripts::SOData {
namespace {

template <class Set>
std::vector<const Set*> OfUnlockedHeroes(const std::vector<Set>& sets)
{
    std::vector<const Set*> unlocked;
    for (const Set& set : sets) {
        // This query adds no entry for an unknown hero, so listing the catalogue leaves the save
        // unchanged.
        if (PlayerModel::HeroData().HasUnlockedEntry(set.heroId)) {
            unlocked.push_back(&set);
        }
    }
    return unlocked;
}

} // namespace

void SOSideUpgrade::Read(JsonObject& json)
{
    json.Read("heroId", heroId);
    RequireEntries(json, "sideData", sideData);
}

// The list holds references to skills, so the match is on the id of the skill referred to, and the
// result is the plain pointer inside the reference.
const SOSkillData* SOSkillUpgrade::FindSkill(int id) const
{
    const SkillRef* skill = FindBy(skillData, &SOSkillData::id, id);
    return skill != nullptr ? skill->get() : nullptr;
}

// An unknown skill id gives null before any level is looked up.
const LevelSkillValue* SOSkillUpgrade::GetSkillData(int id, int level) const
{
    const SOSkillData* skill = FindSkill(id);
    return skill != nullptr ? skill->GetLevelSkillValue(level) : nullptr;
}

void SOSkillUpgrade::Read(JsonObject& json)
{
    json.Read("heroId", heroId);
    json.Read("skillData", skillData);
}

std::vector<const SOSideUpgrade*> SOHeroUpgradeData::AllUnlockedHeroSideData() const
{
    return OfUnlockedHeroes(sideUpgrades);
}

std::vector<const SOSkillUpgrade*> SOHeroUpgradeData::AllUnlockedHeroSkillData() const
{
    return OfUnlockedHeroes(skillUpgrades);
}

const SOSideUpgrade* SOHeroUpgradeData::FindSideUpgrades(int heroId) const
{
    return FindBy(sideUpgrades, &SOSideUpgrade::heroId, heroId);
}

const SOSkillUpgrade* SOHeroUpgradeData::FindSkillUpgrades(int heroId) const
{
    return FindBy(skillUpgrades, &SOSkillUpgrade::heroId, heroId);
}

// Looks up the hero's set first and then the skill within it; a miss at either step gives null.
const SOSkillData* SOHeroUpgradeData::GetSkillById(int heroId, int skillId) const
{
    const SOSkillUpgrade* skills = FindSkillUpgrades(heroId);
    return skills != nullptr ? skills->FindSkill(skillId) : nullptr;
}

void SOHeroUpgradeData::Read(JsonObject& json)
{
    json.Read("sideUpgrades", sideUpgrades);
    json.Read("skillUpgrades", skillUpgrades);
}

} // namespace Games::Scripts::SOData
