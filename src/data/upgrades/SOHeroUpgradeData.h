// The catalogue of the side upgrades and the skills that each hero is offered, from `content/data/upgrades.json`.
#pragma once

#include "data/upgrades/SOSideData.h"
#include "data/upgrades/SOSkillData.h"
#include "foundation/singletons/ScriptableObjectSingleton.h"

namespace Games::Scripts::SOData {

struct SOSideUpgrade {
    int heroId = 1;
    std::vector<SOSideData> sideData;

    void Read(JsonObject& json);
};

struct SOSkillUpgrade {
    int heroId = 1;
    // None is null.
    std::vector<SkillRef> skillData;

    const SOSkillData* FindSkill(int id) const;
    const LevelSkillValue* GetSkillData(int id, int level) const;
    void Read(JsonObject& json);
};

// What its lookups point at lasts as long as the application runs.
class SOHeroUpgradeData final : public ScriptableObjectSingleton<SOHeroUpgradeData> {
public:
    // In table order.
    std::vector<const SOSideUpgrade*> AllUnlockedHeroSideData() const;
    std::vector<const SOSkillUpgrade*> AllUnlockedHeroSkillData() const;

    // Null when there is none.
    const SOSideUpgrade* FindSideUpgrades(int heroId) const;
    const SOSkillUpgrade* FindSkillUpgrades(int heroId) const;
    const SOSkillData* GetSkillById(int heroId, int skillId) const;

    void Read(JsonObject& json);

    std::vector<SOSideUpgrade> sideUpgrades;
    std::vector<SOSkillUpgrade> skillUpgrades;
};

} // namespace Games::Scripts::SOData
