/*
 * Drives the game camera from three battle signals, heard only while this is enabled. The start of
 * a battle puts the camera at the waiting place at once, while its size eases to the close view.
 * The start of the fight and the end of the battle ease both place and size, each over
 * `timeMoveCamera`. A change of size made here is followed by a sync, so the overlay camera keeps
 * the same framing.
 */
#include "battle/camera/CameraController.h"

#include "data/signals/GameSignal.h"
#include "engine/tween/Tweens.h"

namespace Games::Scripts::Core::Battle {

Vector3 CameraController::WorldToUILocalPosition(Vector3 worldPosition)
{
    // Passes through the viewport, so the middle of one view lands in the middle of the other,
    // whatever their sizes.
    return CameraUI().ViewportToWorld(CameraGame().WorldToViewport(worldPosition));
}

void CameraController::WhenEnabled()
{
    _listening.Add(GameSignal::Battle::OnStartBattle, this, &CameraController::OnStartBattle);
    _listening.Add(GameSignal::Battle::OnStartFight, this, &CameraController::OnStartFight);
    _listening.Add(GameSignal::Battle::OnEndBattle, this, &CameraController::OnEndFight);
}

void CameraController::WhenStarted()
{
    CalculateSafeArea();
}

void CameraController::WhenDisabled()
{
    _listening.RemoveAll();
}

void CameraController::CalculateSafeArea() const
{
    for (const Handle<Camera>& camera : {_cameraGame, _cameraUI, _cameraUIVFX}) {
        camera->SetOrthographicSize(sizeCameraEndFight);
    }
    SyncOverlay3DWithGameCamera();
}

void CameraController::SyncOverlay3DWithGameCamera() const
{
    if (_cameraGame && _cameraOverlay3D) {
        _cameraOverlay3D->SetOrthographicSize(_cameraGame->OrthographicSize());
        _cameraOverlay3D->depthShear = _cameraGame->depthShear;
    }
}

void CameraController::MoveGameViewTo(const SceneObject& anchor) const
{
    // An older glide would otherwise go on writing the position against this one.
    Tweens::KillAll(_cameraGame->Object());
    Tweens::Move(_cameraGame->Object(), anchor.Position(), timeMoveCamera).SetEase(Ease::Linear);
}

void CameraController::ForceGameViewPos(const SceneObject& anchor) const
{
    Tweens::KillAll(_cameraGame->Object());
    _cameraGame->Object().SetPosition(anchor.Position());
}

void CameraController::OnStartBattle()
{
    ZoomTo(sizeCameraEndFight);
    ForceGameViewPos(*posWaitBattle);
}

void CameraController::OnStartFight()
{
    ZoomTo(sizeCameraStartFight);
    MoveGameViewTo(*posBattle);
}

void CameraController::OnEndFight()
{
    ZoomTo(sizeCameraEndFight);
    MoveGameViewTo(*posWaitBattle);
}

void CameraController::ZoomTo(float size)
{
    const auto setSize = [this](float value) {
        _cameraGame->SetOrthographicSize(value);
        SyncOverlay3DWithGameCamera();
    };
    _tween.Kill();
    // Starts from the size of the moment, so a zoom cut short does not jump. From 9.6 to 12 in 0.4
    // s, it stands at 10.8 after 0.2 s.
    _tween =
        Tweens::FromTo(*this, _cameraGame->OrthographicSize(), size, timeMoveCamera, setSize).SetEase(Ease::Linear);
    SyncOverlay3DWithGameCamera();
}

} // namespace Games::Scripts::Core::Battle
