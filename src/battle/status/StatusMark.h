// Shows a status effect's picture for as long as its target lives: the effect itself stays until the body is gone.
// It sits beside the effect on the template's root.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::Core::Battle {

class BaseStatusEffect;

class StatusMark final : public Component {
public:
    Handle<BaseStatusEffect> effect;
    Handle<SceneObject> picture;

private:
    void LateUpdate() override;
};

} // namespace Games::Scripts::Core::Battle
