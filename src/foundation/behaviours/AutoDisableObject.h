// Returns its object to the pool a fixed real time after each activation. Nothing calls that return off, so an object
// that goes back sooner by other means can lose part of its next use to it.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts {

class AutoDisableObject final : public Component {
public:
    // Unscaled seconds.
    float showTime = 1;

private:
    void WhenEnabled() override { StartAsync(IEReturnToPool()); }
    Routine IEReturnToPool();
};

} // namespace Games::Scripts
