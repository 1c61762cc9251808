/*
 * Runs each wave as a routine that walks through the wave's entries in order, and each entry as a
 * nested routine that places one enemy at a time. Both wait on MaySpawn, which holds them back
 * during a pause or when the field is too full. SpawnPlayerCastle must run before enemies appear,
 * since it records the level by which their stats are scaled. New enemies join the controller's
 * list, whose size is the count of the living that MaySpawn checks.
 */
#include "battle/spawning/SpawnCharacterInBattle.h"

#include "battle/castle/BaseCastle.h"
#include "battle/characters/BaseCharacter.h"
#include "battle/control/BattleController.h"
#include "battle/control/BattleSetup.h"
#include "battle/spawning/SpawnVfxBaseInBattle.h"
#include "data/campaign/SOCampaign.h"
#include "data/campaign/SOThemesData.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "engine/core/Random.h"
#include "foundation/helpers/FindBy.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr int SPAWN_ATTEMPTS = 10;
constexpr float MIN_SPAWN_DISTANCE = 1;
// What each level after the first adds to the enemies' hit points and attack, as a share of the authored ones.
constexpr float GROWTH_PER_LEVEL = 0.1F;
constexpr float FULL_TURN = 360;
constexpr float TOP_ANGLE = 90;
constexpr float BOTTOM_ANGLE = 270;

const SOThemeItem& CurrentTheme()
{
    return *SOThemesData::Instance()->currentThemeData();
}

// Takes the stats by value, so that the growth is meant for this one enemy. Level 1 gives a factor
// of 1, level 3 gives 1 + 0.1 * 2 = 1.2. A stat missing from the list is passed over.
CharacterStatInfo ScaledToLevel(CharacterStatInfo statInfo, int level)
{
    for (const CharacterStatType type : {CharacterStatType::Hp, CharacterStatType::Atk}) {
        if (BaseStat* stat = FindBy(statInfo.stats, &BaseStat::statType, type)) {
            stat->MultiplicationStat(1 + GROWTH_PER_LEVEL * static_cast<float>(level - 1));
        }
    }
    return statInfo;
}

// Brings a value into the range from 0 up to, but not including, the period. The floor makes this
// hold for negatives too: -30 with a period of 360 gives 330, where a plain remainder would stay
// at -30.
float Wrap(float value, float period)
{
    return value - std::floor(value / period) * period;
}

} // namespace

void SpawnCharacterInBattle::SpawnPlayerCastle()
{
    DeSpawnPlayerCastle();
    _playerCastle = VelPool::Spawn(CurrentTheme().playerCastlePrefab, BattleSetup::HolderPlayer());
    _playerCastle->Object().SetLocalPosition(Vector3(0));
    _currentLevelPlaying = PlayerModel::ProgressData().CurrentLevel;
    _playerCastle->OnCreate();
}

void SpawnCharacterInBattle::DeSpawnPlayerCastle()
{
    // The exchange empties the handle before the pool gets the castle, so PlayerCastle no longer
    // returns it.
    VelPool::DeSpawn(std::exchange(_playerCastle, {}));
}

void SpawnCharacterInBattle::SpawnEnemyCoroutine()
{
    _isSpawnEnemyAll = false;
    // Stopped first, so that two waves never send their entries side by side.
    _spawnCts.Stop();
    _spawnCts = StartRoutine(IESpawnWave(BattleController::Instance().CurrentWave()));
}

Routine SpawnCharacterInBattle::IESpawnWave(int wave)
{
    const int level = BattleController::Instance().CurrentLevelPlaying();
    const WaveData* data = SOCampaign::Instance()->GetWaveData(level, wave);
    // Held by value, because the iterator below must stay valid across many frames. A wave without
    // data becomes an empty list, which makes one pass through the loop and then ends like any
    // other.
    const auto entries = data != nullptr ? data->enemySpawns : std::vector<EnemySpawnInfo>{};

    // The clock counts one frame a pass, so it all but stands still while spawning is held back or under way.
    float waveClock = 0;
    auto entry = entries.begin();
    do {
        co_await MaySpawn();
        // Entries go strictly in list order, at most one a pass: one with spawnTime 2 starts once
        // the clock has reached 2 and the entries before it are done.
        if (entry != entries.end() && waveClock >= static_cast<float>(entry->spawnTime)) {
            co_await IESpawnEntry(*entry);
            ++entry;
        }
        waveClock += Time::DeltaTime();
        co_await NextFrame();
    } while (entry != entries.end());

    // Set before the controller or the listeners are told, so that they already find the wave
    // fully sent.
    _isSpawnEnemyAll = true;
    if (BattleController::Instance().LastWave()) {
        // The last enemy may have fallen already.
        BattleController::Instance().CheckWin();
    } else {
        GameSignal::Battle::OnEndWave.Dispatch();
    }
}

Routine SpawnCharacterInBattle::IESpawnEntry(EnemySpawnInfo entry)
{
    Log::Info("Spawn");
    co_await NextFrame();
    // The minimum distance thus holds only among enemies of the same entry.
    _spawnedPositions.clear();
    for (int i = 0; i < entry.amount; ++i) {
        co_await MaySpawn();
        SpawnEnemy(static_cast<int>(entry.enemyType), GetValidSpawnPosition(SPAWN_ATTEMPTS, MIN_SPAWN_DISTANCE));
        co_await NextFrame();
    }
}

// The limit itself still lets one through: with a maximum of 50, another enemy may come at 50
// alive, and spawning waits at 51.
Until SpawnCharacterInBattle::MaySpawn() const
{
    // Frames go by during a pause too.
    return Until([this] { return !_spawnPaused && Time::Scale() > 0 && GetAliveEnemyCount() <= MaxAliveEnemies; });
}

BaseCharacter* SpawnCharacterInBattle::SpawnEnemy(int idEnemy, Vector3 pos)
{
    if (BattleController::StateBattle() != BattleState::Fighting) {
        return nullptr;
    }
    const EnemyUnitData& data = CurrentTheme().SOEnemyData.Get(idEnemy);
    BaseCharacter& enemy = VelPool::Spawn(data._prefab, pos, {}, BattleSetup::HolderEnemy());
    enemy.OnCreate(ScaledToLevel(data._statInfo, _currentLevelPlaying));
    SpawnVfxBaseInBattle::Instance().SpawnSmoke(pos);
    BattleController::CharacterEnemys().emplace_back(enemy);
    _spawnedPositions.push_back(pos);
    return &enemy;
}

// Draws one point and redraws up to maxAttempts times while an earlier enemy is nearer than
// minDistance. The last redraw is returned unchecked, so a crowded arc gives a close spawn rather
// than an endless search.
Vector3 SpawnCharacterInBattle::GetValidSpawnPosition(int maxAttempts, float minDistance) const
{
    Vector3 candidate = GetRandomPointAround();
    const auto isTooNear = [&](Vector3 taken) { return Distance(taken, candidate) < minDistance; };
    for (int attempt = 0; attempt < maxAttempts && std::ranges::any_of(_spawnedPositions, isTooNear); ++attempt) {
        candidate = GetRandomPointAround();
    }
    return candidate;
}

Vector3 SpawnCharacterInBattle::GetRandomPointAround() const
{
    // A coin toss when both arcs are on. Otherwise spawnTop alone decides, so with both off the
    // enemies come from the bottom. A coneAngle of 60 gives 60 to 120 degrees at the top.
    const bool isTop = spawnTop && spawnBottom ? Random::Value() > 0.5F : spawnTop;
    const float angle = Radians((isTop ? TOP_ANGLE : BOTTOM_ANGLE) + Random::Range(-coneAngle / 2, coneAngle / 2));
    return {XY(centerBattle()->Position()) + Vector2(std::cos(angle), std::sin(angle)) * radiusSpawnEnemy, 0};
}

int SpawnCharacterInBattle::GetAliveEnemyCount()
{
    return static_cast<int>(BattleController::CharacterEnemys().size());
}

SceneObject* SpawnCharacterInBattle::centerBattle()
{
    return BattleSetup::PosCenterBattle();
}

void SpawnCharacterInBattle::SetAngle(float start, float end)
{
    // One more than a turn, so that 360 stays apart from 0.
    startAngle = Wrap(start, FULL_TURN + 1);
    endAngle = Wrap(end, FULL_TURN + 1);
}

float SpawnCharacterInBattle::GetRandomAngleInRange(float start, float end)
{
    // From 350 to 10 it draws between 350 and 370, and a draw of 365 comes back as 5.
    return start > end ? Wrap(Random::Range(start, end + FULL_TURN), FULL_TURN) : Random::Range(start, end);
}

Routine SpawnCharacterInBattle::SpawnBoss(int /*count*/)
{
    co_await NextFrame();
}

} // namespace Games::Scripts::Core::Battle
