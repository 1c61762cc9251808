// The burst of light and stars with which a die drops in or grows stronger.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class ParticleEffect;
}

namespace Games::Scripts::App {

// Playing the effect that it gives plays the whole burst, also while a battle is paused.
ParticleEffect& AddUpgradeBurst(SceneObject& object, int sortingOrder);

// The same as a pooled one-shot, "effect/upgrade".
void RegisterUpgradeEffect();

} // namespace Games::Scripts::App
