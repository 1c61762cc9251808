// A pooled circle on the ground that damages whatever stands in it, tick by tick, and then returns itself to the pool.
#pragma once

#include "engine/signal/Signal.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::Core::Battle {

class AreaDamageZone final : public Component {
public:
    // The first tick comes at once. The object is scaled to the radius.
    void Init(float damage, float duration, float tickInterval, float radius);

    // How long it stays, harmless, after its time is up.
    float fadeOutTime = 1;

    // For its look.
    Signal<> OnTick;
    Signal<> OnFadeOut;

private:
    Routine IEDamageLoop();
    void DamageEverythingInside() const;

    float _damage = 0;
    float _duration = 0;
    float _tickInterval = 0;
    float _radius = 0;
};

} // namespace Games::Scripts::Core::Battle
