// Kills every enemy that enters the trigger on its object.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Collider;
}

namespace Games::Scripts::Core::Battle {

class KillEnemyOnContact final : public Component {
private:
    void WhenCreated() override;
    void OnEntered(Collider& other) const;
};

} // namespace Games::Scripts::Core::Battle
