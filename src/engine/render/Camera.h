// An orthographic camera that looks along z from its object's position. Enabled cameras draw one over the other, the
// lowest depth first, each showing the layers in its mask.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

struct Affine;

class Camera final : public Component {
public:
    // The first enabled camera that is marked `isMain`, or null.
    static Camera* Main();

    // Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Width over height: that of the screen.
    float Aspect() const;
    // What it sees of the plane z = 0.
    Rect WorldView() const;

    // The viewport runs from (0, 0) at the lower left to (1, 1); the screen is the same in pixels. In both, z is the
    // distance in front of the camera. Mind the shear: the ground under a pointer is `ScreenToGround`.
    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 point) const;
    Vector3 ScreenToWorld(Vector3 point) const;
    // The point of the plane z = 0 that shows at that pixel.
    Vector3 ScreenToGround(Vector2 point) const;
    // The direction, not of unit length, in which points hide one another.
    Vector3 ViewDirection() const { return {0, depthShear, 1}; }
    // Whether it sees the side towards -z of the x-y plane of that placement.
    bool SeesFrontOf(const Affine& placement) const;

    int depth = 0;
    LayerMask layers;
    bool isMain = false;
    // How far up the screen, in world units, a point moves for each unit that it rises from z = 0 towards the camera.
    float depthShear = 0;
    // Shows where nothing is drawn. Only that of the lowest camera counts.
    Color backgroundColor{0, 0, 0, 1};

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    float _orthographicSize = 5;
};

} // namespace Engine
