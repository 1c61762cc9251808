// Runs the movement step of every enemy, every frame. It stands in the main scene.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::Core::Battle {

class CharacterMovementUpdater final : public Component {
private:
    void Update() override;
};

} // namespace Games::Scripts::Core::Battle
