/*
 * Carries the pointer from the battlefield's ground into the interface's world and closes a share
 * of the gap each frame: at speed 10, a sixth in 1/60 s.
 */
#include "battle/capture/DragAndDropHandle.h"

#include "battle/camera/CameraController.h"
#include "engine/input/Input.h"

namespace Games::Scripts::Core::Battle {

void DragAndDropHandle::Update()
{
    const Vector3 pointer = CameraController::CameraGame().ScreenToGround(Input::PointerPosition());
    const Vector3 goal{XY(CameraController::WorldToUILocalPosition(pointer)), 0};
    Object().SetPosition(Lerp(Object().Position(), goal, Clamp01(smoothSpeed * Time::UnscaledDeltaTime())));
}

} // namespace Games::Scripts::Core::Battle
