// A pooled status effect. While it lasts it is a child of its target, which returns it to the pool.
#pragma once

#include "battle/status/IStatusEffect.h"
#include "battle/status/IStatusEffectAble.h"

namespace Games::Scripts::Core::Battle {

class BaseStatusEffect : public Component, public IStatusEffect {
public:
    explicit BaseStatusEffect(StatusEffectType type) : _type(type) {}

    StatusEffectType Type() const { return _type; }
    BaseCharacter* Target() const { return _target.Get(); }

    IStatusEffect& Create(ITargetAble* /*origin*/, BaseCharacter* /*target*/) override { return *this; }
    IStatusEffect& SetDamageInit(float /*damage*/, float /*damagePercent*/) override { return *this; }
    void ApplyEffect() override {}
    void RemoveEffect() override {}
    void StackEffect(const BaseStatusEffect& /*newEffect*/) override {}
    IStatusEffect& SetLocalPosition(const SceneObject& pos) override;
    IStatusEffect& ShowObj() override { return *this; }
    void TakenDamage() override {}

protected:
    // Has the target take it off.
    void RemoveSelf() const;

    Handle<BaseCharacter> _target;

private:
    StatusEffectType _type;
};

} // namespace Games::Scripts::Core::Battle
