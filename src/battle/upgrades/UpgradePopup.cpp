// The life of an opening. What goes on each card is in "UpgradePopupCards.cpp".
#include "battle/upgrades/UpgradePopup.h"

#include "battle/control/BattlePause.h"
#include "battle/heroes/HeroSlotController.h"
#include "battle/upgrades/UpgradeCard.h"
#include "data/signals/GameSignal.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"

namespace Games::Scripts::Core::Battle {

// The filling is kept as a member pointer because no popup exists yet to call it on. It runs once
// the request is granted and the view is loaded.
void UpgradePopup::Offer(void (UpgradePopup::*fill)())
{
    BattlePause::Request(PauseReason::Upgrade, [fill] {
        OpenViewAsync([fill](UpgradePopup& popup) {
            // The battle may have ended while the template was loading.
            if (BattlePause::IsHeld(PauseReason::Upgrade)) {
                (popup.*fill)();
            } else {
                popup.Close();
            }
        });
    });
}

void UpgradePopup::WhenCreated()
{
    UIPopup::WhenCreated();
    claimAllBtn->onClick.AddListener(this, &UpgradePopup::OnClickClaimAllUpgrades);
    GameSignal::Battle::OnStartBattle.AddListener(this, &UpgradePopup::RemoveAllCache);
    GameSignal::Battle::OnEndBattle.AddListener(this, &UpgradePopup::OnEndBattle);
}

void UpgradePopup::OnOpen()
{
    UIPopup::OnOpen();
    animator->CrossFade("Open", 0);
    GameSignal::Upgrade::OnSelectingUpgrade.Dispatch();
    BattlePause::Hold(PauseReason::Upgrade);
}

void UpgradePopup::OnClose(UI::Callback onComplete)
{
    // The base class takes the callback first; then the cards, claims and button listeners of this
    // opening are dropped, so none can be used in the next.
    UIPopup::OnClose(std::move(onComplete));
    ForgetOpening();
}

void UpgradePopup::OnEndBattle()
{
    // A claim of the finished battle may never report, so the wait is stopped before anything
    // else.
    UpgradeClaimAllSyncController::Abandon();
    if (IsOpen()) {
        Close();
    }
    RemoveAllCache();
}

void UpgradePopup::RemoveAllCache()
{
    ForgetCards();
    // Claimed skills last for the whole battle, while the other sets last for one opening. That is
    // why ForgetCards leaves this one alone.
    _cacheSelectedSpecial.clear();
}

void UpgradePopup::ForgetCards()
{
    _cacheSideUpgrades.clear();
    _cacheCooldownUpgrades.clear();
    _cacheSpecialUpgrades.clear();
    _cacheNewHero.clear();
}

void UpgradePopup::ForgetOpening()
{
    ForgetCards();
    _claimAllUpgradeEvents.clear();
    for (const Handle<UpgradeCard>& card : cardButtons) {
        card->btnUpgrade->onClick.RemoveAllListeners();
    }
}

void UpgradePopup::GenerateHeroOnlyCards()
{
    Deal("Choose Hero", [this](UpgradeCard& card) { return GenerateNewHeroUpgrade(card); });
}

void UpgradePopup::GenerateUpgradeCard()
{
    // Without a free slot a new hero could not be dealt, so its share of the draws is moved first.
    const std::vector<UpgradeWeight> weights =
        HeroSlotController::Instance().HaveSlot() ? rates : WithoutNewHeroes(rates);
    Deal("Choose Upgrade", [&](UpgradeCard& card) { return GenerateWeighted(card, weights); });
}

// Cards are filled in order, and each generator records what it dealt, so a later card does not
// repeat it. A card whose generator returns false is hidden.
void UpgradePopup::Deal(std::string_view title, const std::function<bool(UpgradeCard&)>& generate)
{
    // Without this, the buttons would still carry the claims of an earlier deal.
    ForgetOpening();
    titleTxt->SetText(title);
    for (const Handle<UpgradeCard>& card : cardButtons) {
        card->Object().SetActive(generate(*card));
    }
    CenterActiveCardsByX();

    // With no claims this closes the popup and passes on an empty list, which is announced as done
    // at once. The battle would otherwise wait for a choice that cannot be made.
    if (_claimAllUpgradeEvents.empty()) {
        OnClickClaimAllUpgrades();
    }
}

void UpgradePopup::CenterActiveCardsByX() const
{
    std::vector<Handle<UpgradeCard>> shown = cardButtons;
    std::erase_if(shown, [](const Handle<UpgradeCard>& card) { return !card->Object().IsActiveSelf(); });

    // The row is centred on 0: three cards stand at -360, 0 and 360, two at -180 and 180. The size
    // becomes a float before 1 is taken off, so an empty row does not wrap around.
    float x = -(static_cast<float>(shown.size()) - 1) * CardSpacingX / 2;
    for (const Handle<UpgradeCard>& card : shown) {
        LayoutRect::Of(card->Object()).SetAnchoredX(x);
        x += CardSpacingX;
    }
}

void UpgradePopup::AttachClaim(const UpgradeCard& card, const Claim& claim)
{
    // The claim is kept twice, in the list for claiming all and in the card's own button.
    _claimAllUpgradeEvents.push_back(claim);
    card.btnUpgrade->onClick.AddListener(this, [this, claim] {
        UpgradeClaimAllSyncController::OnSelectUpgrades({claim});
        Close();
    });
}

void UpgradePopup::OnClickClaimAllUpgrades()
{
    if (IsOpen()) {
        // The claims are moved out before Close, since closing clears the list. A second tap then
        // has none left to run.
        std::vector<Claim> claims = std::exchange(_claimAllUpgradeEvents, {});
        Close();
        UpgradeClaimAllSyncController::OnSelectUpgrades(std::move(claims));
    }
}

void UpgradePopup::OnUpgradeSide(int heroId, const std::vector<PlusSideValue>& sideData)
{
    GameSignal::Upgrade::OnSideUpgrade.Dispatch(heroId, sideData);
}

void UpgradePopup::OnUpgradeCooldown(int heroId, float percent)
{
    GameSignal::Upgrade::OnCooldownUpgrade.Dispatch(heroId, percent);
}

} // namespace Games::Scripts::Core::Battle
