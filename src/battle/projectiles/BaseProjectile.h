// A pooled shot. Whoever spawns one sets it up through the chain of builder steps and launches it; it flies straight,
// deals its damage to what it meets, and returns itself to the pool. Other kinds replace the flight or the impact.
#pragma once

#include "battle/skills/SpecialSkill.h"
#include "battle/targeting/BattleUtils.h"
#include "battle/targeting/TargetRef.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/AudioType.h"

#include <optional>

namespace Engine {
class Collider;
class Trail;
} // namespace Engine

namespace Games::Scripts::Core::Battle {

struct ProjectileData {
    // Whether a flight that follows its target takes the nearest enemy when that target dies.
    bool isFollowTarget = true;
    float moveSpeed = 10;
    float lifeTime = 5;
    float radiusCollided = 0.1F;
    ObjectTemplate hitFx;
    bool aoe = false;
    float radiusAoeLimit = 0;
    // The share of the damage that the other enemies of the area take.
    float percentAoeDame = 0;
};

class BaseProjectile : public Component {
public:
    // From the pool, under the battle's projectile holder.
    static BaseProjectile& Spawn(Template<BaseProjectile> prefab);

    // The builder steps. `Init` leaves the target, damage, knock-back, skills, hero and bounces of the last use.
    virtual BaseProjectile& Init();
    virtual BaseProjectile& Init(ITargetAble* /*owner*/) { return Init(); }
    // Runs the skills' `OnApply`, so what they do to the damage is lost to a later `SetDmg`.
    virtual BaseProjectile& SetSpecial(const SpecialSkills& specials);
    virtual BaseProjectile& SetDmg(float dmg);
    virtual BaseProjectile& SetKnockBack(float knockBack);
    // No target changes nothing.
    virtual BaseProjectile& SetTargetCharacter(ITargetAble* target);
    BaseProjectile& SetInitPosition(Vector3 position);
    BaseProjectile& SetHeroId(int heroId);
    BaseProjectile& SetBounceCount(int count);

    // Flies straight, through the object to `ignore`.
    virtual void LaunchAtDirection(Vector3 direction, const SceneObject* ignore);
    // Needs a target.
    virtual void Launch();
    void StopMove();

    // For the scale skill. Each lasts for this use only.
    void ScaleAoeRadius(float multiplier);
    void ScaleDamage(float multiplier) { _currentDmg *= multiplier; }
    void ScaleTransform(float scale, float duration);

    int HeroId() const { return _heroId; }
    Vector3 LastMoveDir() const { return _lastMoveDir; }
    float GetCurrentDmg() const { return _currentDmg; }
    float GetCurrentKnockBack() const { return _currentKnockBack; }
    const SpecialSkills& GetSkills() const { return _skills; }
    int GetBounceCount() const { return _bounceCount; }

    // Hits what enters the trigger on its object, without effect or sound, rather than what its sphere meets.
    bool useCollider = false;
    ProjectileData data;
    // The share of the damage that the target itself takes.
    float damePercent = 1;
    AudioType audioHit = AudioType::None;

protected:
    // Until the next frame in which battle time passes, so that nothing is hit during a pause.
    class NextBattleFrame final : public Wait {
    public:
        Verdict Check() override;
    };

    // Ends the flight with the damage to the target.
    virtual void OnCollisionCharacter();
    virtual void DoSingleDamage(Vector3 dir);
    virtual void DoAoeDamage(const TargetList& targets, Vector3 dir);
    void ApplySkillsOnHit(ITargetAble* target);
    // Ends the flight, and gives the target back the damage that was reserved on it.
    void OnStopByEndLifeTime();
    // Stops, and goes back to the pool in the next frame.
    void Finish();

    // Whether a living target is within the collision radius. The first one found becomes the target.
    bool CheckCollisionByDirection();
    bool IsCollision(Vector3 point) const;

    void StartFlight(Routine flight);
    // Steers after the target, unlike the straight flight.
    Routine IEMoveFollowTarget();
    // Takes the nearest enemy in place of a lost target, if it may and there is one.
    bool FollowAnotherEnemy();
    // Where it is aiming; null without a target, or once that has been spawned again.
    const SceneObject* TargetPoint() const;
    bool HasLiveTarget() const { return TargetPoint() != nullptr && _targetCharacter.IsAlive(); }
    TargetList EnemiesInArea() const;

    // Stores the skills without running their hooks.
    void CarrySkills(const SpecialSkills& specials);
    void ApplySkill(const SpecialSkill& skill);

    // The template may be empty.
    void ShowEffect(ObjectTemplate effect, Vector3 position) const;
    // The hit effect and the sound, where it is now.
    void AnnounceHit() const;
    // Those two, and then the impact.
    void Strike();

    TargetRef _targetCharacter;
    float _lifeTimeCount = 0;
    // Its way of travel, which is also the way that it knocks back.
    Vector3 _lastMoveDir{0};

private:
    struct Radii {
        float originalRadiusAoeLimit;
        float originalRadiusCollided;
    };

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void ReturnToPool();
    void OnTriggerEntered(Collider& other);
    bool TakeAsTarget(const Collider& collider);
    Routine IEMoveStraight();
    Routine IEReturnNextFrame();
    void Advance(Vector3 direction);
    void DamageTarget(Vector3 dir) const;
    void RestoreRadii();
    void ClearTrail() const;

    Handle<SceneObject> _targetTransform;
    RoutineHandle _moveCt;
    float _currentDmg = 0;
    float _currentKnockBack = 0;
    bool _isFollowingTarget = false;
    SpecialSkills _skills;
    int _bounceCount = 0;
    int _heroId = 0;
    Handle<Trail> _trailRenderer;
    Tween _scaleTween;
    Vector3 _moveDirection{0};
    Handle<const SceneObject> _ignoredTransform;
    // The template's, while a scale skill has them changed.
    std::optional<Radii> _originalRadii;
};

// A straight shot with nothing special to it.
class ArcherArrow final : public BaseProjectile {};

} // namespace Games::Scripts::Core::Battle
