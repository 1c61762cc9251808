/*
 * Converts points between world, viewport and screen, and lists the camera with the `Stage` while
 * it is enabled. The screen conversions build on the viewport ones, which build on `WorldView`.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/render/drawing/Stage.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Camera* Camera::Main()
{
    const std::vector<Camera*>& cameras = Stage::Get().Cameras();
    const auto found = std::ranges::find(cameras, true, &Camera::isMain);
    return found != cameras.end() ? *found : nullptr;
}

float Camera::Aspect() const
{
    return Screen::Width() / Screen::Height();
}

Rect Camera::WorldView() const
{
    const Vector2 half = Vector2(Aspect(), 1) * _orthographicSize;
    const Vector2 center = XY(Object().Position());
    return {center - half, center + half};
}

Vector3 Camera::WorldToViewport(Vector3 point) const
{
    const Rect view = WorldView();
    // Slides the point along the view to z = 0: with a shear of 0.5, (0, 0, -2) shows where (0, 1,
    // 0) does.
    const Vector2 onGround = XY(point - ViewDirection() * point.z);
    return {(onGround - view.min) / view.Size(), point.z - Object().Position().z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const
{
    const Rect view = WorldView();
    return Vector3(view.min + XY(point) * view.Size(), 0) + ViewDirection() * (point.z + Object().Position().z);
}

Vector3 Camera::WorldToScreen(Vector3 point) const
{
    return WorldToViewport(point) * Vector3(Screen::Size(), 1);
}

Vector3 Camera::ScreenToWorld(Vector3 point) const
{
    return ViewportToWorld(point / Vector3(Screen::Size(), 1));
}

Vector3 Camera::ScreenToGround(Vector2 point) const
{
    // A camera at z = -10 asks for the distance 10, which is world z = 0, where the shear adds
    // nothing.
    return ScreenToWorld({point, -Object().Position().z});
}

bool Camera::SeesFrontOf(const Affine& placement) const
{
    // From the two axes of its plane, so that a flat thing may be scaled to no thickness; mirroring keeps the front.
    const Vector3 normal = Cross(placement.xAxis, placement.yAxis);
    // A flat placement may have no z axis; the product is then 0 and counts as not mirrored.
    const bool isMirrored = Dot(normal, placement.zAxis) < 0;
    return Dot(isMirrored ? -normal : normal, ViewDirection()) > 0;
}

void Camera::WhenEnabled()
{
    Stage::Get().Add(*this);
}

void Camera::WhenDisabled()
{
    Stage::Get().Remove(*this);
}

} // namespace Engine
