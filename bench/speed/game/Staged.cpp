// The scenarios that are set up by hand: to hold the game at its fullest for as long as it is measured, or to give a
// battle four heroes with all their weapons and skills from its start.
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
#include "screens/pickups/ResultHandler.h"
#include "speed/game/Scenarios.h"
#include "speed/game/TimedGame.h"

namespace Speed {
namespace {

using namespace Games::Scripts;
using namespace Games::Scripts::Core::Battle;
using namespace Testing;

constexpr std::array HEROES{1, 2, 3, 4};
// On every face, as after a few side cards for each hero.
constexpr int EXTRA_SHOTS = 3;
constexpr int ENEMIES_PER_ELITE = 6;
constexpr float ENDLESS_HP = 1e6F;
constexpr float CASTLE_BUFF = 1000;

// The enemies have reached the walls by then, and every die has rolled.
constexpr float GATHERING_SECONDS = 10;
constexpr float BATTLE_SECONDS = 15;

// The end of the first land: five waves of 447 enemies, two of them bosses, which come many at a time.
constexpr int FIGHT_LEVEL = 7;
// Ten minutes of frames at least, far more than the waves take, so that a fight that does not end fails.
constexpr int LONGEST_FIGHT_STEPS = 60 * 60 * 10;

constexpr int PICKUPS_OF_A_KIND = 150;
// From the throw of the last one. Any longer, and it would mostly be a heap at rest.
constexpr float PICKUP_SECONDS = 2;

void ClaimAll(TimedGame& game, std::vector<Claim> claims)
{
    BattlePause::Hold(PauseReason::Upgrade);
    UpgradeClaimAllSyncController::OnSelectUpgrades(std::move(claims));
    Await(game, "the claims", [] { return !BattlePause::IsHeld(); });
}

void PlaceHeroes(TimedGame& game)
{
    std::vector<Claim> heroes;
    for (const int heroId : HEROES) {
        PlayerModel::HeroData().UnlockHero(heroId);
        PlayerModel::HeroData().UnlockWeaponUpgrade(heroId, HEAVY_WEAPON);
        PlayerModel::HeroData().UnlockWeaponUpgrade(heroId, SPECIAL_WEAPON);
        heroes.emplace_back([heroId] { GameSignal::Upgrade::SelectNewHero.Dispatch(heroId); });
    }
    UpgradePopup::GetView()->Close();
    ClaimAll(game, std::move(heroes));
}

void ArmHeroes(TimedGame& game)
{
    std::vector<PlusSideValue> shots;
    for (int face = 1; face <= DIE_FACES; ++face) {
        shots.push_back({face, EXTRA_SHOTS});
    }
    std::vector<Claim> upgrades;
    for (const int heroId : HEROES) {
        upgrades.emplace_back([heroId, shots] { UpgradePopup::OnUpgradeSide(heroId, shots); });
        for (const SkillRef& skill : SOHeroUpgradeData::Instance()->FindSkillUpgrades(heroId)->skillData) {
            const SpecialSkillSignal special{heroId, skill->id, Model::HeroData::maxLevel};
            upgrades.emplace_back([special] { GameSignal::Upgrade::OnAddSpecial.Dispatch(special); });
        }
    }
    ClaimAll(game, std::move(upgrades));
}

// A boss, some elites and a crowd, from both ends of the road.
void SpawnEnemies(int count)
{
    SpawnCharacterInBattle& spawner = BattleController::SpawnObjInBattle();
    for (int i = 0; i < count; ++i) {
        const EnemyType usual = i % ENEMIES_PER_ELITE == 0 ? EnemyType::Elite : EnemyType::Normal;
        const int id = static_cast<int>(i == 0 ? EnemyType::Boss : usual);
        CharacterStatInfo info = SOThemesData::Instance()->currentThemeData()->SOEnemyData.Get(id)._statInfo;
        *FindBy(info.stats, &BaseStat::statType, CharacterStatType::Hp) = {CharacterStatType::Hp, ENDLESS_HP};

        const float side = i % 2 == 0 ? 1 : -1;
        spawner.SpawnEnemy(id, {Random::Range(-4.0F, 4.0F), side * Random::Range(4.0F, 8.0F), 0})->OnCreate(info);
    }
}

// From the fight page, until four heroes fight at the current level in long frames. Its waves are held back until the
// caller lets them go, and no enemy has come yet.
void StartFight(TimedGame& game, ScriptedPlayer& player)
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

// The fight has begun, but without its waves.
void StartEmptyBattle(TimedGame& game)
{
    game.Load();
    ScriptedPlayer player(game, NEWCOMER);
    StartFight(game, player);
    BattleController::SpawnObjInBattle().StopSpawn();
}

void RecordSeconds(TimedGame& game, float seconds)
{
    game.frameTime = 1.0 / 60;
    game.isRecording = true;
    game.StepSeconds(seconds);
    game.isRecording = false;
}

} // namespace

void MeasureBattle(TimedGame& game, int enemyCount)
{
    StartEmptyBattle(game);
    ArmHeroes(game);
    GameSignal::CardBuff::OnBuffBaseCastle.Dispatch(CASTLE_BUFF);
    SpawnEnemies(enemyCount);
    game.StepSeconds(GATHERING_SECONDS);

    RecordSeconds(game, BATTLE_SECONDS);
    if (BattlePause::IsHeld() || SpawnCharacterInBattle::GetAliveEnemyCount() != enemyCount
        || HeroSlotController::Instance().SelectedHero().size() != HEROES.size()) {
        throw std::runtime_error("The battle did not stay as it was set up");
    }
}

void MeasureFight(TimedGame& game)
{
    game.Load();
    PlayerModel::ProgressData().CurrentLevel = FIGHT_LEVEL;
    ScriptedPlayer player(game, {.claimsAll = true});
    StartFight(game, player);
    ArmHeroes(game);

    game.frameTime = 1.0 / 60;
    BattleController::SpawnObjInBattle().SetSpawnPaused(false);
    Await(game, "the first enemy", [] { return SpawnCharacterInBattle::GetAliveEnemyCount() > 0; });
    // Every frame after the one in which the first enemy came, up to the one that declares the win. Those under the
    // card popup and its claims are in as they come: the battle stands still in them, but the game draws and a player
    // waits on them as on any other.
    game.isRecording = true;
    for (int step = 0; player.StepBattle(); ++step) {
        if (step == LONGEST_FIGHT_STEPS) {
            throw std::runtime_error("The fight has not ended");
        }
    }
    game.isRecording = false;

    const BattleReport report = player.Fight();
    if (!report.isWon || report.levelUps == 0) {
        throw std::runtime_error("The fight was lost, or brought no cards");
    }
}

void MeasurePickups(TimedGame& game)
{
    StartEmptyBattle(game);
    BattleController::Instance().WinBattle();
    Await(game, "the result", [] { return FindTappable("Continue") != nullptr; });

    // In place of the battle's own, and at the pace of a real reward: one of each kind a frame.
    auto& handler = UI::ResultHandler::Instance();
    const RoutineHandle collecting = handler.StartAsync(handler.BeginCollectAfterContinue());
    Await(game, "the pickups to be collected", [&] { return !collecting.IsRunning(); });
    game.frameTime = 1.0 / 60;
    for (int i = 0; i < PICKUPS_OF_A_KIND; ++i) {
        handler.SpawnCurrency(CurrencyType::Gold, 1);
        handler.SpawnCurrency(CurrencyType::SkillBottle, 1);
        handler.SpawnHeroCurrency(HEROES.front(), 1);
        game.Step();
    }
    RecordSeconds(game, PICKUP_SECONDS);
}

} // namespace Speed
