/*
 * Builds up a battle with every crowd hero armed and a crowd of enemies around them, for tests
 * that need a full load. StartFight comes first: it brings a scripted player into battle with the
 * heroes placed and the waves held back. GatherCrowd then arms the heroes, buffs the castle, adds
 * the enemies and lets them close in. IsCrowdHeld tells whether that state still stands. Heroes
 * and upgrades go through the game's own claims, which take frames to finish, so each group is
 * awaited before the next step.
 */
#include "game/FullestBattle.h"

#include "battle/characters/BaseCharacter.h"
#include "battle/control/BattleController.h"
#include "battle/control/BattlePause.h"
#include "battle/heroes/HeroSlotController.h"
#include "battle/spawning/SpawnCharacterInBattle.h"
#include "battle/upgrades/UpgradeClaimAllSyncController.h"
#include "battle/upgrades/UpgradePopup.h"
#include "data/campaign/SOThemesData.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "engine/core/Random.h"
#include "foundation/helpers/FindBy.h"
#include "game/Reach.h"
#include "game/ScriptedPlayer.h"

#include <stdexcept>

namespace Testing {
namespace {

using namespace Games::Scripts;
using namespace Games::Scripts::Core::Battle;

// On every face, as after a few side cards for each hero.
constexpr int EXTRA_SHOTS = 3;
constexpr int ENEMIES_PER_ELITE = 6;
// IsCrowdHeld needs every enemy alive, so the health has to outlast the heroes' fire.
constexpr float ENDLESS_HP = 1e6F;
constexpr float CASTLE_BUFF = 1000;

// The enemies have reached the walls by then, and every die has rolled.
constexpr float GATHERING_SECONDS = 10;

// Holds the upgrade pause, hands over the claims and waits until the pause is lifted. Nothing here
// lifts it: that is left to the handling of the claims, and its end is the sign that they are
// done.
void ClaimAll(GameHarness& game, std::vector<Claim> claims)
{
    BattlePause::Hold(PauseReason::Upgrade);
    UpgradeClaimAllSyncController::OnSelectUpgrades(std::move(claims));
    Await(game, "the claims", [] { return !BattlePause::IsHeld(); });
}

void PlaceHeroes(GameHarness& game)
{
    std::vector<Claim> heroes;
    for (const int heroId : CROWD_HEROES) {
        // The unlocking happens at once, the selecting only when the claim runs, so the hero and
        // both weapons are there by then.
        PlayerModel::HeroData().UnlockHero(heroId);
        PlayerModel::HeroData().UnlockWeaponUpgrade(heroId, HEAVY_WEAPON);
        PlayerModel::HeroData().UnlockWeaponUpgrade(heroId, SPECIAL_WEAPON);
        heroes.emplace_back([heroId] { GameSignal::Upgrade::SelectNewHero.Dispatch(heroId); });
    }
    UpgradePopup::GetView()->Close();
    ClaimAll(game, std::move(heroes));
}

// A boss, some elites and a crowd, from both ends of the road.
void SpawnEnemies(int count)
{
    SpawnCharacterInBattle& spawner = BattleController::SpawnObjInBattle();
    for (int i = 0; i < count; ++i) {
        // With 6 enemies per elite, index 0 is the boss, 6 and 12 are elites and the rest are
        // normal.
        const EnemyType usual = i % ENEMIES_PER_ELITE == 0 ? EnemyType::Elite : EnemyType::Normal;
        const int id = static_cast<int>(i == 0 ? EnemyType::Boss : usual);
        CharacterStatInfo info = SOThemesData::Instance()->currentThemeData()->SOEnemyData.Get(id)._statInfo;
        *FindBy(info.stats, &BaseStat::statType, CharacterStatType::Hp) = {CharacterStatType::Hp, ENDLESS_HP};

        // Even indices stand on the positive side, odd ones on the negative, 4 to 8 units from the
        // middle. The braces below also fix the order of the random draws, x before y.
        const float side = i % 2 == 0 ? 1 : -1;
        spawner.SpawnEnemy(id, {Random::Range(-4.0F, 4.0F), side * Random::Range(4.0F, 8.0F), 0})->OnCreate(info);
    }
}

} // namespace

// Leaves the battle in its fighting state, with the heroes placed and no enemy alive. Spawning is
// paused before the heroes are placed because that takes frames in which a wave could arrive; if
// one did, it throws.
void StartFight(GameHarness& game, ScriptedPlayer& player)
{
    game.frameTime = Time::MAX_FRAME_TIME;
    player.StartBattle();
    BattleController::SpawnObjInBattle().SetSpawnPaused(true);
    PlaceHeroes(game);
    Await(game, "the fight", [] { return BattleController::StateBattle() == BattleState::Fighting; });
    if (SpawnCharacterInBattle::GetAliveEnemyCount() != 0) {
        throw std::runtime_error("The waves came before the heroes were placed");
    }
}

void StartEmptyBattle(GameHarness& game)
{
    ScriptedPlayer player(game, NEWCOMER);
    StartFight(game, player);
    // StartFight only paused the spawning; this ends it, so the battle stays empty.
    BattleController::SpawnObjInBattle().StopSpawn();
}

void ArmHeroes(GameHarness& game)
{
    std::vector<PlusSideValue> shots;
    // Faces count from 1, so the last one is included.
    for (int face = 1; face <= DIE_FACES; ++face) {
        shots.push_back({face, EXTRA_SHOTS});
    }
    std::vector<Claim> upgrades;
    for (const int heroId : CROWD_HEROES) {
        upgrades.emplace_back([heroId, shots] { UpgradePopup::OnUpgradeSide(heroId, shots); });
        for (const SkillRef& skill : SOHeroUpgradeData::Instance()->FindSkillUpgrades(heroId)->skillData) {
            // Built outside the claim, which then carries its own copy and does not refer to the
            // loop's skill when it runs later.
            const SpecialSkillSignal special{heroId, skill->id, Model::HeroData::maxLevel};
            upgrades.emplace_back([special] { GameSignal::Upgrade::OnAddSpecial.Dispatch(special); });
        }
    }
    ClaimAll(game, std::move(upgrades));
}

// Needs a battle begun with StartFight. The heroes are armed before the enemies appear, as
// ArmHeroes waits for its claims and the enemies would be moving meanwhile.
void GatherCrowd(GameHarness& game, int enemyCount)
{
    ArmHeroes(game);
    GameSignal::CardBuff::OnBuffBaseCastle.Dispatch(CASTLE_BUFF);
    SpawnEnemies(enemyCount);
    game.StepSeconds(GATHERING_SECONDS);
}

// False as soon as a pause is held, an enemy is missing or has been added, or the number of
// selected heroes differs from the crowd's.
bool IsCrowdHeld(int enemyCount)
{
    return !BattlePause::IsHeld() && SpawnCharacterInBattle::GetAliveEnemyCount() == enemyCount
           && HeroSlotController::Instance().SelectedHero().size() == CROWD_HEROES.size();
}

} // namespace Testing
