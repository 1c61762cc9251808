// A pooled fighter that walks on a navigation agent under its state machine. Its object stands at the middle of its
// body, and is drawn facing left.
#pragma once

#include "battle/characters/BaseCharacterStats.h"
#include "battle/targeting/TargetRef.h"
#include "data/stats/CharacterStatInfo.h"

namespace Engine {
class AgentCircle;
class AnimationStateMachine;
class NavigationAgent;
} // namespace Engine

namespace Games::Scripts::Core::Battle {

class BaseCharacterStateMachine;
class HealthBar;

class BaseCharacter : public Component, public ITargetAble {
public:
    TeamId Team() const override { return team; }
    SceneObject& MyTransform() const override { return Object(); }
    SceneObject& PosByBullets() const override { return *posByBullets; }
    SceneObject& PosByHits() const override { return *posByHits; }
    bool IsDie() const override;
    void EstimateHp(float damage) override { _calculatedHp -= damage; }
    bool NotRequired() const override { return _calculatedHp < 0; }
    unsigned LifeId() const override { return _lifeId; }

    const BaseCharacterStats& CharacterStats() const { return _characterStats; }
    BaseCharacterStateMachine& Fsm() const;
    // False while it is frozen.
    bool IsCanBattle() const;

    ITargetAble* Target() const { return _target.Get(); }
    void SetTarget(ITargetAble* target) { _target = target; }
    bool IsHasTarget() const { return Target() != nullptr; }

    // Begins a life, at every spawn.
    virtual void OnCreate(const CharacterStatInfo& statInfo) = 0;
    virtual void InitStat(std::vector<BaseStat> stats) = 0;
    virtual void SetAgentDestination(Vector3 point) = 0;
    virtual bool IsNeedMoveToPosition() = 0;
    virtual bool IsEnoughRangeToAttack() = 0;
    virtual void ResetMovement();
    // Returns it to the pool at once. It counts as dead from then on.
    virtual void OnDisappear();
    virtual void CrossFade(std::string_view animName, float duration);

    // Mirrors all of it but the health bar.
    void Face(bool isRight) const;

    Handle<AnimationStateMachine> animator;
    Handle<NavigationAgent> agent;
    Handle<AgentCircle> agentCircle;
    TeamId team = TeamId::Enemy;
    Handle<HealthBar> healthBar;
    Handle<BaseCharacterStateMachine> fsm;
    Handle<SceneObject> posByBullets;
    Handle<SceneObject> posByHits;

protected:
    // Throws for a character that has no hit points among its stats.
    BaseStat& Hp();

    BaseCharacterStats _characterStats;
    // The hit points less the damage of every shot that was aimed at it.
    float _calculatedHp = 0;
    unsigned _lifeId = 0;
    bool _hasLifeEnded = false;

private:
    TargetRef _target;
};

} // namespace Games::Scripts::Core::Battle
