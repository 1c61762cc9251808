// Keeps the flat picture of a projectile facing the camera, however the projectile turns in depth. The picture points
// the way that it moves on the screen and grows with its height, while its shadow stays on the ground.
#pragma once

#include "foundation/Prelude.h"

#include <optional>

namespace Games::Scripts::Core::Battle {

class ShotFigure final : public Component {
public:
    Handle<SceneObject> picture;
    // Optional.
    Handle<SceneObject> shadow;
    // In degrees a second, for a round picture that need not point anywhere. At 0 it stays upright.
    std::optional<float> spin;
    // That of the camera.
    float depthShear = 0;

private:
    void WhenEnabled() override;
    void LateUpdate() override;

    std::optional<Vector2> _lastOnScreen;
    float _angle = 0;
    bool _hasMoved = false;
};

} // namespace Games::Scripts::Core::Battle
