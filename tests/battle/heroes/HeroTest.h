// The fixture of a test with heroes on the castle.
#pragma once

#include "battle/BattleTest.h"
#include "battle/control/BattlePause.h"
#include "battle/dice/Dice.h"
#include "battle/dice/SideData.h"
#include "battle/heroes/Hero.h"
#include "battle/heroes/HeroSlot.h"
#include "battle/heroes/HeroSlotController.h"
#include "data/Prelude.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "engine/core/Time.h"

namespace Testing {

// Adds upgrade claims to the battle fixture: tests hand claims over, step until they report done,
// and then look at the slots.
class HeroTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        RecordScreens();
        GameSignal::Upgrade::OnDoneUpgrade.AddListener([this] { ++finishedChoices; });
    }

    static HeroSlotController& Slots() { return HeroSlotController::Instance(); }
    // The hero must already be placed, since the result is dereferenced without a check.
    static HeroSlot& SlotOf(int heroId) { return *Handle<HeroSlot>(Slots().FindSlot(heroId)); }
    static bool IsPaused() { return Time::Scale() == 0; }

    // Pauses and hands the claims over, as a choice does.
    static void BeginClaims(std::vector<Claim> claims)
    {
        BattlePause::Hold(PauseReason::Upgrade);
        UpgradeClaimAllSyncController::OnSelectUpgrades(std::move(claims));
    }

    void FinishClaims()
    {
        // Waits for one more report than now, so call it while the claims are still open.
        const int before = finishedChoices;
        if (!StepUntil([&] { return finishedChoices > before; }, 5)) {
            // An exception ends the whole test, whereas an ASSERT would only leave this helper.
            throw std::runtime_error("The claims were never done");
        }
    }

    // Unlocks the hero and drops it in.
    HeroSlot& Place(int heroId)
    {
        // The unlock goes first, then the same signal that a choice in the game sends.
        PlayerModel::HeroData().UnlockHero(heroId);
        BeginClaims({[heroId] { GameSignal::Upgrade::SelectNewHero.Dispatch(heroId); }});
        FinishClaims();
        return SlotOf(heroId);
    }

    // Counts reports, not claims: a batch of several claims adds one.
    int finishedChoices = 0;
};

} // namespace Testing
