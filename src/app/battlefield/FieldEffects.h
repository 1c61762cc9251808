// What the battlefield shows of a spawn, a death, a hit and a revive.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class AnimationStateMachine;
}

namespace Games::Scripts::App {

namespace FieldEffectKey {

constexpr std::string_view SMOKE = "effect/smoke";
constexpr std::string_view DEATH = "effect/death";
constexpr std::string_view DAMAGE_NUMBER = "effect/damage-number";

} // namespace FieldEffectKey

void RegisterFieldEffects();

// Inactive, with the state "Revive" on real time.
AnimationStateMachine& AddReviveEffect(SceneObject& parent);

} // namespace Games::Scripts::App
