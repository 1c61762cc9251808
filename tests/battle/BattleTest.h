// The fixture of a battle test: the real game, with short cuts to a field on which the test places the enemies.
#pragma once

#include "battle/castle/BaseCastle.h"
#include "battle/characters/EnemyUnit.h"
#include "battle/control/BattleController.h"
#include "battle/control/BattleScreens.h"
#include "battle/upgrades/UpgradePopup.h"
#include "game/OwnWaves.h"
#include "support/GameTest.h"

namespace Testing {

using namespace Games::Scripts;
using namespace Games::Scripts::Core::Battle;

class BattleTest : public GameTest {
protected:
    struct EnemyStats {
        float hp = 1000;
        float moveSpeed = 0;
        float atk = 10;
        float attackSpeed = 1;
        float exp = 0;
    };

    // As the fight button does, but without changing screens. The level also becomes the player's.
    static void BeginBattle(int level = 1);
    static bool IsChoiceOpen();
    // Steps until the cards are on show. Throws if they never are.
    UpgradePopup& AwaitChoice();
    // A running fight with the level's waves, but without heroes and without experience.
    void StartFight(int level = 1);
    // The same without the waves.
    void StartEmptyFight(int level = 1);

    // As the waves would send it.
    static EnemyUnit& SpawnEnemy(Vector2 position, EnemyType type = EnemyType::Normal);
    // One with these stats instead: by default it stands still and takes a beating.
    static EnemyUnit& SpawnDummy(Vector2 position) { return SpawnDummy(position, {}); }
    static EnemyUnit& SpawnDummy(Vector2 position, const EnemyStats& stats, EnemyType type = EnemyType::Normal);

    static void Hit(ITargetAble& target, float damage, Vector3 knockBack = Vector3(0));
    static void Slay(ITargetAble& target) { Hit(target, 1e9F); }
    static float HpOf(const BaseCharacter& character);
    static BaseCastle& Castle();
    static float CastleHp() { return Castle().Health().currentValue; }
    static int EnemyCount() { return static_cast<int>(BattleController::CharacterEnemys().size()); }

    // From now on the battle opens no screens or popups, and notes them in `opened` instead: "home", "gameplay",
    // "revive", "lose" and "win".
    void RecordScreens();

    std::vector<std::string> opened;
    // What the last of them was told.
    BattleScore shownScore;

private:
    class Recorder;
};

} // namespace Testing
