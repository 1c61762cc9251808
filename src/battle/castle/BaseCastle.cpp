/*
 * Keeps the castle's health and answers how far a point is from its walls. `OnCreate` reads the
 * stats of the stored level, copies the corners' positions and ends in `Restore`, which fills the
 * health and starts regeneration. Damage, regeneration and revival all go through `SetHealth`, so
 * the bar and the health signal follow each of them. Distances use the copied corners, so a corner
 * moved later counts only after the next `OnCreate`.
 */
#include "battle/castle/BaseCastle.h"

#include "battle/castle/HealthCastle.h"
#include "battle/feedback/EntityFadingOnHit.h"
#include "battle/spawning/SpawnTextInBattle.h"
#include "data/castle/SOCastleData.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "foundation/helpers/FindBy.h"
#include "foundation/helpers/GameExtension.h"
#include "foundation/logging/LogConsole.h"
#include "foundation/sound/AudioManager.h"

#include <limits>

namespace Games::Scripts::Core::Battle {
namespace {

constexpr float REGEN_INTERVAL = 1;

BaseStat FreshStat(const std::vector<BaseStat>& stats, CharacterStatType type)
{
    // A stat missing from the level counts as 0; without HpRegen, `StartRegen` starts nothing.
    const BaseStat* authored = FindBy(stats, &BaseStat::statType, type);
    const float value = authored != nullptr ? authored->initValue : 0;
    return {type, value, value};
}

} // namespace

void BaseCastle::OnCreate()
{
    // Marks a new life of the pooled object, so that a holder of the old number can tell the two
    // apart.
    ++_lifeId;
    const int level = PlayerModel::CastleData().CurrentLevel;
    const std::vector<BaseStat>& stats = *SOCastleData::Instance()->GetStatsByLevel(level);
    _healthStat = FreshStat(stats, CharacterStatType::Hp);
    _regenStat = FreshStat(stats, CharacterStatType::HpRegen);
    _maxHealth = _healthStat.initValue;

    healthCastleBar->Init(_healthStat);
    entityFadingOnHit->Init();

    _borderPositions.clear();
    for (const Handle<SceneObject>& corner : _borderPoints) {
        _borderPositions.push_back(corner->Position());
    }
    Restore();
}

void BaseCastle::WhenEnabled()
{
    _listening.Add(GameSignal::CardBuff::OnBuffBaseCastle, this, &BaseCastle::OnBuffBaseCastle);
    _listening.Add(GameSignal::Battle::OnRevive, this, &BaseCastle::Restore);
}

void BaseCastle::WhenDisabled()
{
    _listening.RemoveAll();
    StopRegen();
}

void BaseCastle::TakenDamage(float damage, Vector3 posTakeDamage, Vector3 /*knockBack*/, Color color)
{
    // Hits that land after the fall are dropped, so they cannot bring on a second `Die`.
    if (IsDie()) {
        return;
    }
    AudioManager::PlayAudio(AudioType::SFX_EnemySpawn);
    SetHealth(_healthStat.currentValue - damage);
    GameSignal::Battle::OnHitCastle.Dispatch();
    entityFadingOnHit->ShowFade();
    SpawnTextInBattle::Instance().SpawnCastleDmg(posTakeDamage, GameExtension::FormatDmg(damage), color);
    if (IsDie()) {
        Die();
    }
}

void BaseCastle::Die()
{
    LogConsole::LogInfo(*this, "Castle Die");
    GameSignal::Battle::OnCastleDead.Dispatch(*this);
    StopRegen();
}

void BaseCastle::Restore()
{
    SetHealth(_maxHealth);
    StartRegen();
}

void BaseCastle::OnBuffBaseCastle(float hpPercent)
{
    _healthStat.AdditionStat(_healthStat.initValue * hpPercent);
    healthCastleBar->UpdateHealthBar(_healthStat);
}

void BaseCastle::SetHealth(float health)
{
    _healthStat.currentValue = health;
    healthCastleBar->UpdateHealthBar(_healthStat);
    GameSignal::Battle::OnUpdateHealthCastle.Dispatch(_healthStat);
}

void BaseCastle::StartRegen()
{
    // A revive may come while the routine still runs, and two of them would each heal every
    // second.
    StopRegen();
    if (_regenStat.currentValue > 0) {
        _regenCoroutine = StartRoutine(IERegen());
    }
}

void BaseCastle::StopRegen() const
{
    _regenCoroutine.Stop();
}

Routine BaseCastle::IERegen()
{
    // Death is tested only before the wait, so a fall during it relies on `Die` to stop the
    // routine; else the next step would heal a fallen castle.
    while (!IsDie()) {
        co_await Seconds(REGEN_INTERVAL);
        if (_healthStat.currentValue < _maxHealth) {
            SetHealth(std::min(_healthStat.currentValue + _regenStat.currentValue, _maxHealth));
        }
    }
}

float BaseCastle::GetShortestDistanceToBorder(Vector3 point) const
{
    if (_borderPositions.size() < 2) {
        // One corner makes no wall. The huge distance keeps attackers out of reach.
        return std::numeric_limits<float>::max();
    }
    return Distance(XY(point), XY(GetShortestPosToBorder(point)));
}

Vector3 BaseCastle::GetShortestPosToBorder(Vector3 point) const
{
    const std::size_t count = _borderPositions.size();
    if (count < 2) {
        return Object().Position();
    }
    Vector2 nearest{0};
    float nearestSquared = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < count; ++i) {
        // The remainder closes the line: with 4 corners, the last wall runs from corner 3 back to
        // corner 0.
        const Vector2 onWall =
            ProjectPointOnSegment(XY(_borderPositions[i]), XY(_borderPositions[(i + 1) % count]), XY(point));
        const float squared = SquaredLength(onWall - XY(point));
        if (squared < nearestSquared) {
            nearestSquared = squared;
            nearest = onWall;
        }
    }
    return {nearest, 0};
}

float BaseCastle::GetBorderYClosestTo(float y) const
{
    if (_borderPositions.empty()) {
        return Object().Position().y;
    }
    return std::ranges::min(_borderPositions, {}, [y](Vector3 corner) { return std::abs(corner.y - y); }).y;
}

Vector2 BaseCastle::ProjectPointOnSegment(Vector2 a, Vector2 b, Vector2 p)
{
    const float squaredLength = SquaredLength(b - a);
    // Clamping keeps the point on the wall: for a (0, 0), b (4, 0) and p (6, 3) the share is 24 /
    // 16 = 1.5, cut to 1, which gives b. Two corners in one place leave no length to divide by, so
    // a stands for both.
    return squaredLength > 0 ? Lerp(a, b, Clamp01(Dot(b - a, p - a) / squaredLength)) : a;
}

} // namespace Games::Scripts::Core::Battle
