// Fire on an enemy.
#pragma once

#include "battle/status/DamageOverTimeStatus.h"

namespace Games::Scripts::Core::Battle {

// Burns by running the shared damage ticks, in place of those already running, with the clear
// colour for the damage text.
class BurnStatus final : public DamageOverTimeStatus {
public:
    BurnStatus() : DamageOverTimeStatus(StatusEffectType::Burn) {}

    void ApplyEffect() override { StartTicking(IBurn()); }

private:
    Routine IBurn() { return ITick(Colors::CLEAR); }
};

} // namespace Games::Scripts::Core::Battle
