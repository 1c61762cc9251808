/*
 * Copies placement from another object, and ends an effect by asking its target to remove that
 * type; without a target that can carry effects, nothing happens.
 */
#include "battle/status/BaseStatusEffect.h"

#include "battle/characters/BaseCharacter.h"

namespace Games::Scripts::Core::Battle {

IStatusEffect& BaseStatusEffect::SetLocalPosition(const SceneObject& pos)
{
    Object().SetLocalPosition(pos.LocalPosition());
    Object().SetLocalScale(pos.LocalScale());
    return *this;
}

void BaseStatusEffect::RemoveSelf() const
{
    if (auto* holder = dynamic_cast<IStatusEffectAble*>(Target())) {
        holder->RemoveStatusEffect(_type);
    }
}

} // namespace Games::Scripts::Core::Battle
