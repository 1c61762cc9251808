// The battle's choice of cards: heroes at its start, and upgrades at each level. One opening gives one set of claims,
// a single card or all of them. Closing it does not resume the battle; that waits until the claims have played out.
#pragma once

#include "battle/upgrades/UpgradeClaimAllSyncController.h"
#include "battle/upgrades/UpgradeWeight.h"
#include "data/upgrades/PlusSideValue.h"
#include "ui/views/UIPopup.h"

#include <set>

namespace Engine {
class AnimationStateMachine;
class Button;
class Label;
} // namespace Engine

namespace Games::Scripts::SOData {
class SOSkillData;
struct SOSideData;
} // namespace Games::Scripts::SOData

namespace Games::Scripts::Core::Battle {

class UpgradeCard;

class UpgradePopup final : public UI::UIPopup<UpgradePopup> {
public:
    static constexpr float CardSpacingX = 360;

    // Pauses the battle now, and opens the popup with one of the two fillings below when its turn has come.
    static void Offer(void (UpgradePopup::*fill)());
    void GenerateHeroOnlyCards();
    void GenerateUpgradeCard();

    void OnOpen() override;
    void OnClose(UI::Callback onComplete) override;
    void OnClickClaimAllUpgrades();
    void OnClickContinueBtn() { Close(); }
    void RemoveAllCache();

    static void OnUpgradeSide(int heroId, const std::vector<PlusSideValue>& sideData);
    static void OnUpgradeCooldown(int heroId, float percent);

    Handle<AnimationStateMachine> animator;
    Handle<Label> titleTxt;
    std::vector<Handle<UpgradeCard>> cardButtons;
    Handle<Button> claimAllBtn;
    // At least one.
    std::vector<UpgradeWeight> rates;

private:
    // A hero's id, and that of one of the hero's upgrades.
    using UpgradeKey = std::pair<int, int>;

    // One hero's stretch of `_tmpSpecialSkillList`.
    struct AvailableSkillGroup {
        int heroId = 0;
        int startIndex = 0;
        int count = 0;
    };

    void WhenCreated() override;
    void OnEndBattle();

    // Shows each card that `generate` could fill. A choice without cards ends by itself.
    void Deal(std::string_view title, const std::function<bool(UpgradeCard&)>& generate);
    void CenterActiveCardsByX() const;
    void AttachClaim(const UpgradeCard& card, const Claim& claim);
    void ForgetCards();
    void ForgetOpening();

    // Each says whether there was something to put on the card.
    bool GenerateWeighted(UpgradeCard& card, const std::vector<UpgradeWeight>& weights);
    bool GenerateSideUpgrade(UpgradeCard& card);
    bool GenerateSpecialUpgrade(UpgradeCard& card);
    bool GenerateNewHeroUpgrade(UpgradeCard& card);
    bool GenerateCooldownUpgrade(UpgradeCard& card);
    void CollectSpecialSkills();
    bool CanOffer(int heroId, const SOData::SOSkillData& skill) const;

    std::vector<Claim> _claimAllUpgradeEvents;

    // What is on a card of this opening already.
    std::set<UpgradeKey> _cacheSideUpgrades;
    std::set<int> _cacheCooldownUpgrades;
    std::set<UpgradeKey> _cacheSpecialUpgrades;
    std::set<int> _cacheNewHero;
    // What has been claimed in this battle.
    std::set<UpgradeKey> _cacheSelectedSpecial;

    std::vector<const SOData::SOSideData*> _tmpSideList;
    std::vector<const SOData::SOSkillData*> _tmpSpecialSkillList;
    std::vector<AvailableSkillGroup> _tmpAvailableSkillGroups;
};

} // namespace Games::Scripts::Core::Battle
