// One weapon of a hero, on whose pooled object it lives. For each shot it picks a target from the band of the field
// around the castle, reserves its damage on that target and launches a pooled projectile.
#pragma once

#include "battle/characters/BaseCharacterStats.h"
#include "battle/skills/SpecialSkill.h"
#include "battle/targeting/BattleUtils.h"
#include "battle/targeting/TargetRef.h"
#include "data/heroes/SOWeaponData.h"
#include "engine/signal/Subscriptions.h"
#include "foundation/sound/AudioType.h"

#include <deque>

namespace Games::Scripts::Core::Battle {

class BaseProjectile;

enum class TargetingType {
    // The enemy that has been on the field longest.
    Closest,
    Random,
    // The same order, but each shot of a roll goes to another enemy.
    ClosestQueue,
};

class BaseWeapon : public Component {
public:
    // At every placement of the hero.
    void Init(const SOData::SOWeaponData& data, int level, int heroId);

    // One shot of a die face. False when there is nothing to shoot at.
    virtual bool Shot(const SpecialSkills& specials);
    // Forgets whom this roll has shot at.
    void ClearQueue() { _targetAttackQueue.clear(); }

    // A shot outside the die's cycle: at any enemy on the field, and without skills.
    virtual void MakeDamage();
    // Shoots at everyone in the queue, one after another.
    virtual Routine ProcessTargetAttackQueue();
    bool IsProcessingQueue() const { return _isProcessingQueue; }

    float currentDmg() const;
    float knockBack() const { return _statInfo.ValueOf(CharacterStatType::KnockBack); }

    Template<BaseProjectile> projectile;
    // The part that turns toward the target.
    Handle<SceneObject> weaponAim;
    Handle<SceneObject> posInitShot;
    AudioType AudioShot = AudioType::None;
    TargetingType targetingType = TargetingType::Closest;
    // Half the height of the band. The hero overwrites it with its own.
    float attackRange = 10;

protected:
    static constexpr float SHOT_TIME = 0.1F;

    virtual Routine IEShot(TargetRef target, SpecialSkills specials);

    // A projectile at the muzzle and aimed at the target, to be given its damage and launched.
    BaseProjectile& LoadProjectile(ITargetAble& target) const;
    TargetList NotQueued(TargetList targets) const;
    // Notes the target in the queue and shoots at it without skills.
    void QueueAndShoot(ITargetAble& target);

    std::deque<TargetRef> _targetAttackQueue;
    // One that a shot outside the die's cycle leaves alone, and how many shots that was.
    TargetRef _currentTarget;
    int _attackCount = 0;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Reset();
    void OnEndBattle();
    TargetList EnemiesInBand() const;
    std::optional<TargetRef> ChooseTarget(const TargetList& band);
    TargetRef Dequeue();

    Subscriptions _listening;
    BaseCharacterStats _statInfo;
    bool _isProcessingQueue = false;
    int _heroId = 0;
};

// A weapon with nothing special to it.
class ArrowShoter final : public BaseWeapon {};

} // namespace Games::Scripts::Core::Battle
