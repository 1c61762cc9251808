// The fixture of a test on the HUD and on the popups of a battle: the whole game on a fresh save, played by taps.
#pragma once

#include "battle/castle/BaseCastle.h"
#include "battle/control/BattleController.h"
#include "battle/spawning/SpawnCharacterInBattle.h"
#include "data/Prelude.h"
#include "data/records/PlayerModel.h"
#include "harness/Pointer.h"
#include "support/GameTest.h"

namespace Testing {

using namespace Games::Scripts;
using namespace Games::Scripts::Core::Battle;

class BattleScreensTest : public GameTest {
protected:
    BattleScreensTest() { frameTime = 1.0 / 30; }

    // Both throw when the control never comes within reach.
    void Await(const std::string& path)
    {
        if (!StepUntil([&path] { return FindTappable(path) != nullptr; })) {
            throw std::runtime_error(path + " cannot be tapped");
        }
    }

    void AwaitAndTap(const std::string& path)
    {
        Await(path);
        EXPECT_TRUE(Tap(*this, path));
    }

    // From the fight page to a running fight with one hero, to which no wave is sent.
    void EnterFight()
    {
        AwaitAndTap("FightBtn");
        AwaitAndTap("UpgradePopup/Face");
        Await("Settings");
        BattleController::SpawnObjInBattle().StopSpawn();
    }

    static void HitCastle(float damage) { BattleController::PlayerCastle()->TakenDamage(damage, {}, {}, {}); }
    static void FellCastle() { HitCastle(1e6F); }

    // The one of its kind in the scene.
    template <class T>
    static T& The()
    {
        return *Handle<T>(Scenes::FindComponent<T>(Search::IncludeInactive));
    }

    static int Stored(CurrencyType type) { return PlayerModel::CurrencyData().GetCurrency(type).Amount; }
};

} // namespace Testing
