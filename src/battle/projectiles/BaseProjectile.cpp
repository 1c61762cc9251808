/*
 * Takes a pooled projectile from its building through its flight to its hit and return. The
 * setters prepare it after Init, and a launch starts one flight routine, which moves it until it
 * meets a living target or its lifetime runs out. Both ends go through Finish, which stops the
 * motion, restores scaled radii and returns the object a frame later; the end of the battle
 * returns it at once. Skills act on building and again on the hit.
 */
#include "battle/projectiles/BaseProjectile.h"

#include "battle/control/BattleSetup.h"
#include "battle/targeting/LivingTarget.h"
#include "data/signals/GameSignal.h"
#include "engine/effects/Trail.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "foundation/helpers/GameExtension.h"
#include "foundation/pool/VelPool.h"
#include "foundation/sound/AudioManager.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr std::size_t COLLIDER_BUFFER_SIZE = 10;
// Shares of the remaining turn, taken each frame.
constexpr float DIRECTION_SMOOTHING = 0.01F;
// A heading 90 degrees off a fixed direction turns by 18 in the first frame and by 14.4 in the
// next.
constexpr float STEERING = 0.2F;

constexpr Vector3 FORWARD{0, 0, 1};

// Turns one unit vector that share of the angle toward another.
Vector3 TurnToward(Vector3 from, Vector3 to, float share)
{
    // Rounding can take the dot product of two unit vectors just past 1, where acos yields no
    // number.
    const float angle = Degrees(std::acos(std::clamp(Dot(from, to), -1.0F, 1.0F)));
    // Equal or opposite vectors have no cross product to turn about, so the z axis stands in.
    const Vector3 axis = Normalized(Cross(from, to));
    return Quaternion::AngleAxis(angle * share, axis == Vector3(0) ? FORWARD : axis) * from;
}

} // namespace

Wait::Verdict BaseProjectile::NextBattleFrame::Check()
{
    // While no time passes, as in a pause, the flight waits instead of repeating its checks on the
    // same spot.
    return Time::DeltaTime() > 0 ? Verdict::Resume : Verdict::KeepWaiting;
}

BaseProjectile& BaseProjectile::Spawn(Template<BaseProjectile> prefab)
{
    return VelPool::Spawn(prefab, BattleSetup::HolderProjectile());
}

void BaseProjectile::WhenCreated()
{
    _trailRenderer = Object().FindInChildren<Trail>();
    if (auto* trigger = Object().Find<Collider>()) {
        trigger->OnEntered.AddListener(this, &BaseProjectile::OnTriggerEntered);
    }
}

void BaseProjectile::WhenEnabled()
{
    GameSignal::Battle::OnEndBattle.AddListener(this, &BaseProjectile::ReturnToPool);
}

void BaseProjectile::WhenDisabled()
{
    GameSignal::Battle::OnEndBattle.RemoveListener(this, &BaseProjectile::ReturnToPool);
    _scaleTween.Kill();
    RestoreRadii();
}

// Building

BaseProjectile& BaseProjectile::Init()
{
    // Init clears the scale, directions and target point of the last use, so it must run before
    // the skills and the target are set.
    Object().SetLocalScale(1);
    _ignoredTransform = nullptr;
    _targetTransform = nullptr;
    _moveDirection = Vector3(0);
    _lastMoveDir = Vector3(0);
    _lifeTimeCount = data.lifeTime;
    if (_trailRenderer) {
        _trailRenderer->Clear();
        _trailRenderer->SetEmitting(true);
    }
    return *this;
}

BaseProjectile& BaseProjectile::SetSpecial(const SpecialSkills& specials)
{
    // This also sets the bounce count to zero, so SetBounceCount has to come after SetSpecial.
    CarrySkills(specials);
    for (const SpecialSkill& skill : _skills) {
        ApplySkill(skill);
    }
    return *this;
}

void BaseProjectile::CarrySkills(const SpecialSkills& specials)
{
    _skills = specials;
    _bounceCount = 0;
}

void BaseProjectile::ApplySkill(const SpecialSkill& skill)
{
    if (skill.cachedData) {
        skill.cachedData->OnApply(*this, skill.level);
    }
}

BaseProjectile& BaseProjectile::SetDmg(float dmg)
{
    _currentDmg = dmg;
    return *this;
}

BaseProjectile& BaseProjectile::SetKnockBack(float knockBack)
{
    _currentKnockBack = knockBack;
    return *this;
}

BaseProjectile& BaseProjectile::SetTargetCharacter(ITargetAble* target)
{
    // Null leaves the former target as it is, which lets FollowAnotherEnemy pass on the result of
    // its search unchecked.
    if (target != nullptr) {
        _targetTransform = target->PosByBullets();
        _targetCharacter = target;
        _isFollowingTarget = data.isFollowTarget;
    }
    return *this;
}

BaseProjectile& BaseProjectile::SetInitPosition(Vector3 position)
{
    Object().SetPosition(position);
    ClearTrail();
    return *this;
}

BaseProjectile& BaseProjectile::SetHeroId(int heroId)
{
    _heroId = heroId;
    return *this;
}

BaseProjectile& BaseProjectile::SetBounceCount(int count)
{
    _bounceCount = count;
    return *this;
}

void BaseProjectile::ScaleAoeRadius(float multiplier)
{
    // Recorded on the first call only, so that scales multiply yet one restore undoes them all: a
    // radius of 2 scaled twice by 1.5 becomes 4.5 and returns to 2.
    if (!_originalRadii) {
        _originalRadii = Radii{data.radiusAoeLimit, data.radiusCollided};
    }
    if (data.aoe) {
        data.radiusAoeLimit *= multiplier;
    }
    data.radiusCollided *= multiplier;
}

void BaseProjectile::RestoreRadii()
{
    // Finish and WhenDisabled both come here. The exchange empties the record, so the second call
    // changes nothing.
    if (const std::optional<Radii> original = std::exchange(_originalRadii, std::nullopt)) {
        data.radiusAoeLimit = original->originalRadiusAoeLimit;
        data.radiusCollided = original->originalRadiusCollided;
    }
}

void BaseProjectile::ScaleTransform(float scale, float duration)
{
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(Object(), scale, duration);
}

// Flying

void BaseProjectile::Launch()
{
    // A target must be set by now. Its direction is taken once and not corrected in flight.
    LaunchAtDirection(_targetCharacter->MyTransform().Position() - Object().Position(), nullptr);
}

void BaseProjectile::LaunchAtDirection(Vector3 direction, const SceneObject* ignore)
{
    _ignoredTransform = ignore;
    // Only the point to follow is dropped. The target character stays, and OnStopByEndLifeTime
    // still uses it.
    _targetTransform = nullptr;
    _isFollowingTarget = false;
    _moveDirection = Normalized(direction);
    GameExtension::LookAtDirection(Object(), XY(direction));
    ClearTrail();
    StartFlight(IEMoveStraight());
}

void BaseProjectile::StartFlight(Routine flight)
{
    // An earlier flight must stop first, or two routines would move the same object.
    _moveCt.Stop();
    GameExtension::Show(*this);
    _moveCt = StartRoutine(std::move(flight));
}

Routine BaseProjectile::IEMoveStraight()
{
    co_await NextBattleFrame();
    while (_lifeTimeCount > 0) {
        // The check comes before the step, so a target already within reach is hit without moving.
        // With useCollider, OnTriggerEntered does this work instead.
        if (!useCollider && CheckCollisionByDirection()) {
            Strike();
            co_return;
        }
        Advance(_moveDirection);
        co_await NextBattleFrame();
    }
    OnStopByEndLifeTime();
}

Routine BaseProjectile::IEMoveFollowTarget()
{
    Vector3 heading{0};
    while (_lifeTimeCount > 0) {
        // Another enemy is sought only when there is no live target. If none is found, the last
        // heading is kept and the search is repeated in the next frame.
        if (HasLiveTarget() || FollowAnotherEnemy()) {
            const Vector3 direct = Normalized(TargetPoint()->Position() - Object().Position());
            heading = heading == Vector3(0) ? direct : TurnToward(heading, direct, STEERING);
        } else if (heading == Vector3(0)) {
            // With no target from the start, it flies the way the object already faces.
            heading = Object().Rotation() * FORWARD;
        }
        GameExtension::LookAtDirection(Object(), XY(heading));
        Advance(heading);
        if (CheckCollisionByDirection()) {
            Strike();
            co_return;
        }
        co_await NextBattleFrame();
    }
    OnStopByEndLifeTime();
}

void BaseProjectile::Advance(Vector3 direction)
{
    Object().SetPosition(Object().Position() + direction * data.moveSpeed * Time::DeltaTime());
    // From zero, the first step takes on the whole direction, since normalizing undoes the small
    // share; after that each frame mixes in one percent. The knock-back of a hit therefore follows
    // turns slowly.
    _lastMoveDir = Normalized(Lerp(_lastMoveDir, direction, DIRECTION_SMOOTHING));
    _lifeTimeCount -= Time::DeltaTime();
}

const SceneObject* BaseProjectile::TargetPoint() const
{
    return _targetCharacter ? _targetTransform.Get() : nullptr;
}

bool BaseProjectile::FollowAnotherEnemy()
{
    ITargetAble* nearest = _isFollowingTarget ? BattleUtils::TargetEnemy(Object()) : nullptr;
    SetTargetCharacter(nearest);
    return nearest != nullptr;
}

void BaseProjectile::StopMove()
{
    _moveCt.Stop();
    if (_trailRenderer) {
        _trailRenderer->SetEmitting(false);
    }
}

void BaseProjectile::ClearTrail() const
{
    if (_trailRenderer) {
        _trailRenderer->Clear();
    }
}

// Meeting something

bool BaseProjectile::CheckCollisionByDirection()
{
    std::array<Collider*, COLLIDER_BUFFER_SIZE> buffer{};
    return std::ranges::any_of(Physics::CollidersInSphere(Object().Position(), data.radiusCollided, buffer),
                               [this](const Collider* collider) {
                                   // The search ends at the first living target, so one check
                                   // takes just one. The ignored object is ruled out before it
                                   // could become the target.
                                   return &collider->Object() != _ignoredTransform.Get() && TakeAsTarget(*collider);
                               });
}

bool BaseProjectile::TakeAsTarget(const Collider& collider)
{
    ITargetAble* target = LivingTargetOf(collider);
    if (target != nullptr) {
        _targetCharacter = target;
    }
    return target != nullptr;
}

bool BaseProjectile::IsCollision(Vector3 point) const
{
    return Distance(Object().Position(), point) < data.radiusCollided;
}

void BaseProjectile::OnTriggerEntered(Collider& other)
{
    // A spent projectile lingers for a frame, in which it must not hit a second time.
    if (useCollider && _moveCt.IsRunning() && TakeAsTarget(other)) {
        OnCollisionCharacter();
    }
}

void BaseProjectile::Strike()
{
    // The effect must be shown first: its size comes from the scaled radii, which Finish restores
    // at the end of the hit.
    AnnounceHit();
    OnCollisionCharacter();
}

void BaseProjectile::AnnounceHit() const
{
    ShowEffect(data.hitFx, Object().Position());
    AudioManager::PlayAudio(audioHit);
}

void BaseProjectile::ShowEffect(ObjectTemplate effect, Vector3 position) const
{
    // A blast is drawn as wide as a scale skill has made it.
    if (SceneObject* shown = VelPool::Spawn(effect, position, {}, BattleSetup::HolderVfx())) {
        // A radius of 2 widened to 3 gives a scale of 1.5. Without widening the scale is set to 1,
        // as a pooled effect may still have that of its last use.
        const bool isWidened = _originalRadii && _originalRadii->originalRadiusAoeLimit > 0;
        shown->SetLocalScale(isWidened ? data.radiusAoeLimit / _originalRadii->originalRadiusAoeLimit : 1);
    }
}

void BaseProjectile::OnCollisionCharacter()
{
    StopMove();
    // The area branch does not ask for a living target, and DoAoeDamage checks for itself whether
    // there is one. Single damage does ask.
    if (data.aoe && _targetCharacter.WasSet()) {
        DoAoeDamage(EnemiesInArea(), _lastMoveDir);
    } else if (_targetCharacter.IsAlive()) {
        DoSingleDamage(_lastMoveDir);
    }
    Finish();
}

TargetList BaseProjectile::EnemiesInArea() const
{
    return BattleUtils::LstTargetEnemyInRange(Object().Position(), data.radiusAoeLimit);
}

void BaseProjectile::DoSingleDamage(Vector3 dir)
{
    ApplySkillsOnHit(_targetCharacter.Get());
    DamageTarget(dir);
}

void BaseProjectile::DoAoeDamage(const TargetList& targets, Vector3 dir)
{
    if (_targetCharacter) {
        ApplySkillsOnHit(_targetCharacter.Get());
    }
    for (ITargetAble* enemy : targets) {
        // The target is left out here and damaged last, by damePercent and along the flight. With
        // a damage of 10 and a percentAoeDame of 0.5 the others take 5 each and are pushed away
        // from the centre.
        if (enemy != _targetCharacter.Get()) {
            const Vector3 position = enemy->MyTransform().Position();
            const Vector3 outward = Normalized(position - Object().Position());
            enemy->TakenDamage(_currentDmg * data.percentAoeDame, position, outward * _currentKnockBack, Colors::CLEAR);
        }
    }
    DamageTarget(dir);
}

void BaseProjectile::DamageTarget(Vector3 dir) const
{
    // Tested again here, because skills and the damage to others have run since the caller looked.
    if (ITargetAble* target = _targetCharacter.Get()) {
        target->TakenDamage(_currentDmg * damePercent, target->MyTransform().Position(), dir * _currentKnockBack,
                            Colors::CLEAR);
    }
}

void BaseProjectile::ApplySkillsOnHit(ITargetAble* target)
{
    for (const SpecialSkill& skill : _skills) {
        if (skill.cachedData) {
            skill.cachedData->OnHit(*this, target, skill.level);
        }
    }
}

// Ending

void BaseProjectile::OnStopByEndLifeTime()
{
    // A hit does not pass through here: only a shot whose lifetime runs out hands its negated
    // damage to the target's estimate.
    if (_targetCharacter) {
        _targetCharacter->EstimateHp(-_currentDmg);
    }
    Finish();
}

void BaseProjectile::Finish()
{
    StopMove();
    RestoreRadii();
    StartRoutine(IEReturnNextFrame());
}

// Its own routine, which an earlier return stops: a call that came regardless could end the object's next use.
Routine BaseProjectile::IEReturnNextFrame()
{
    co_await NextFrame();
    ReturnToPool();
}

void BaseProjectile::ReturnToPool()
{
    VelPool::DeSpawn(*this);
}

} // namespace Games::Scripts::Core::Battle
