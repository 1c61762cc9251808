/*
 * Runs an enemy's life from spawn to pool. `OnCreate` resets what the last life left, sets the
 * target, starts the state machine and draws the extra reach; the range checks measure against the
 * castle's walls. `TakenDamage` lowers Hp, pushes, flashes and, once Hp is used up, calls `Die`,
 * which hands over to the Die state. `OnDisappear` strips the status effects and returns the
 * object to the pool. Effects are kept one per type, and this unit sends them back to their pool.
 */
#include "battle/characters/EnemyUnit.h"

#include "battle/castle/BaseCastle.h"
#include "battle/characters/HealthBar.h"
#include "battle/control/BattleController.h"
#include "battle/spawning/SpawnTextInBattle.h"
#include "battle/spawning/SpawnVfxBaseInBattle.h"
#include "battle/states/BaseCharacterStateMachine.h"
#include "battle/status/BaseStatusEffect.h"
#include "battle/targeting/BattleUtils.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/helpers/GameExtension.h"
#include "foundation/pool/VelPool.h"
#include "foundation/sound/AudioManager.h"

namespace Games::Scripts::Core::Battle {
namespace {

// So small that no crowd keeps a latecomer from the wall.
constexpr float AGENT_RADIUS = 0.05F;
// The most that an enemy's reach exceeds its range by, as a share of the range.
constexpr float MAX_RANGE_OFFSET = 0.5F;
constexpr float KNOCK_BACK_SLIDE_TIME = 0.15F;
constexpr float KNOCK_BACK_DAZE_TIME = 0.3F;
constexpr float MIN_FLASH_DURATION = 1e-4F;
constexpr PropertyId OverlayColorId = PropertyNamed("_OverlayColor");

} // namespace

void EnemyUnit::OnCreate(const CharacterStatInfo& statInfo)
{
    ++_lifeId;
    _hasLifeEnded = false;
    RemoveAllStatusEffects();
    // The stats come before `PrepareAgent`, which reads the speed from them.
    InitStat(statInfo.stats);
    PrepareAgent();

    if (!spriteRenderer) {
        spriteRenderer = Object().FindInChildren<SpriteRenderer>();
    }
    // The last life may have ended in the middle of a flash.
    SetOverlay(flashOverlayOff);

    SetTarget(BattleUtils::TargetPlayer());
    fsm->OnCreate(*this);
    fsm->OnActiveUpdateTick();

    const auto attackTypeFactor = static_cast<float>(std::clamp(static_cast<int>(characterAttackType), 1, 3));
    const float range = _characterStats.ValueOf(CharacterStatType::Range);
    // With range 2 and factor 3, the extra reach lies between 0 and 2 * 3 * 0.5 = 3.
    _rangeOffset = Random::Range(0.0F, range * attackTypeFactor * MAX_RANGE_OFFSET);

    healthBar->Init(Hp(), false);
    // `EstimateHp` takes aimed shots from this sum: with 10 hit points, two shots of 6 leave -2,
    // and `NotRequired` turns true.
    _calculatedHp = Hp().initValue;
}

void EnemyUnit::InitStat(std::vector<BaseStat> stats)
{
    _characterStats.Init(std::move(stats));
}

void EnemyUnit::PrepareAgent() const
{
    // A death in the middle of a knock-back leaves the agent off, so each spawn turns it on again.
    agent->SetEnabled(true);
    if (auto* locomotion = agent->Object().Find<Locomotion>()) {
        locomotion->settings.speed = _characterStats.ValueOf(CharacterStatType::MoveSpeed);
    } else {
        Log::Error("AgentAuthoring does not have AgentLocomotion component!");
    }
    agentCircle->radius = AGENT_RADIUS;
}

void EnemyUnit::SetAgentDestination(Vector3 point)
{
    agent->SetDestination(point);
}

bool EnemyUnit::IsNeedMoveToPosition()
{
    return IsHasTarget() && !IsEnoughRangeToAttack();
}

bool EnemyUnit::IsEnoughRangeToAttack()
{
    const BaseCastle* castle = BattleController::PlayerCastle();
    if (castle == nullptr) {
        // Asking has a side effect: without a castle the enemy goes back to the pool at once.
        OnDisappear();
        return false;
    }
    const float reach = _characterStats.ValueOf(CharacterStatType::Range) + _rangeOffset;
    return castle->GetShortestDistanceToBorder(Object().Position()) <= reach;
}

void EnemyUnit::TakenDamage(float damage, Vector3 /*posTakeDamage*/, Vector3 knockBack, Color color)
{
    if (IsDie()) {
        return;
    }
    AudioManager::PlayAudio(AudioType::SFX_EnemyHit);
    Hp().currentValue -= damage;
    KnockBack(knockBack);
    Flash();
    SpawnTextInBattle::Instance().SpawnNormalDmg(posByHits->Position(), GameExtension::FormatDmg(damage), color);
    healthBar->UpdateHealthBar(Hp());
    if (IsDie()) {
        Die();
    }
}

void EnemyUnit::Die()
{
    // `OnDisappear` sets the same flag, so a unit already back in the pool does not die either.
    if (std::exchange(_hasLifeEnded, true)) {
        return;
    }
    SetTarget(nullptr);
    AudioManager::PlayAudio(AudioType::SFX_EnemyDeath);
    SpawnVfxBaseInBattle::Instance().SpawnDie(Object().Position());
    // A slide that went on would move the dead enemy and turn its agent on again.
    _knockbackRoutine.Stop();
    fsm->ForceSetState(IState::StateID::Die);
}

void EnemyUnit::OnDisappear()
{
    RemoveAllStatusEffects();
    BaseCharacter::OnDisappear();
}

void EnemyUnit::KnockBack(Vector3 push)
{
    // The floor of 0 means that a zero push starts nothing, even with a negative resistance.
    if (Length(push) > std::max(knockBackResistance, 0.0F)) {
        _knockbackRoutine.Stop();
        _knockbackRoutine = StartRoutine(IEKnockBack(XY(push)));
    }
}

Routine EnemyUnit::IEKnockBack(Vector2 push)
{
    // The agent would steer against the slide. It stays off through the daze as well, so the enemy
    // stands still before it walks on.
    agent->SetEnabled(false);
    const Vector3 start = Object().Position();
    for (float elapsed = 0; elapsed < KNOCK_BACK_SLIDE_TIME;) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        Object().SetPosition(start + Vector3(push, 0) * Clamp01(elapsed / KNOCK_BACK_SLIDE_TIME));
    }
    co_await Seconds(KNOCK_BACK_DAZE_TIME);
    agent->SetEnabled(true);
}

void EnemyUnit::Flash()
{
    _flashRoutine.Stop();
    _flashRoutine = StartRoutine(IEFlash());
}

Routine EnemyUnit::IEFlash()
{
    // Even with a `flashDuration` of 0 the loop runs once, so the hit shows for a frame.
    const float duration = std::max(flashDuration, MIN_FLASH_DURATION);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        SetOverlay(Lerp(flashOverlayColor, flashOverlayOff, elapsed / duration));
        co_await NextFrame();
    }
    SetOverlay(flashOverlayOff);
}

void EnemyUnit::SetOverlay(Color color) const
{
    if (spriteRenderer) {
        // Read, changed and written back, so that the sprite's other properties stay.
        PropertyBlock properties = spriteRenderer->Properties();
        properties.SetColor(OverlayColorId, color);
        spriteRenderer->SetProperties(properties);
    }
}

void EnemyUnit::AddStatusEffect(BaseStatusEffect* spawnedEffect)
{
    if (spawnedEffect == nullptr) {
        return;
    }
    if (IsDie()) {
        VelPool::DeSpawn(*spawnedEffect);
    } else if (HasStatusEffect(spawnedEffect->Type())) {
        // The effect already worn takes in the new one, whose object is then no longer needed.
        _sideEffects.at(spawnedEffect->Type())->StackEffect(*spawnedEffect);
        VelPool::DeSpawn(*spawnedEffect);
    } else {
        // Recorded first, because an effect without any duration takes itself off as it starts.
        _sideEffects.emplace(spawnedEffect->Type(), spawnedEffect);
        spawnedEffect->Create(nullptr, this).SetLocalPosition(*posByHits).ShowObj();
    }
}

void EnemyUnit::RemoveStatusEffect(StatusEffectType type)
{
    // Taken out of the map first, so that a call back into this method from `RemoveEffect` would
    // find nothing.
    const auto removed = _sideEffects.extract(type);
    if (removed && removed.mapped()) {
        removed.mapped()->RemoveEffect();
        VelPool::DeSpawn(removed.mapped());
    }
}

bool EnemyUnit::HasStatusEffect(StatusEffectType type) const
{
    return _sideEffects.contains(type);
}

void EnemyUnit::RemoveAllStatusEffects()
{
    while (!_sideEffects.empty()) {
        // Starts from the front each time, since a removal invalidates the iterator to its entry.
        RemoveStatusEffect(_sideEffects.begin()->first);
    }
}

} // namespace Games::Scripts::Core::Battle
