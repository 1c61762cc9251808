#include "battle/camera/CameraController.h"

#include "data/signals/GameSignal.h"
#include "engine/tween/Tweens.h"

namespace Games::Scripts::Core::Battle {

Vector3 CameraController::WorldToUILocalPosition(Vector3 worldPosition)
{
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
    for (const Handle<Camera>& camera : {cameraGame, cameraUI, cameraUIVFX}) {
        camera->SetOrthographicSize(sizeCameraEndFight);
    }
    SyncOverlay3DWithGameCamera();
}

void CameraController::SyncOverlay3DWithGameCamera() const
{
    if (cameraGame && cameraOverlay3D) {
        cameraOverlay3D->SetOrthographicSize(cameraGame->OrthographicSize());
        cameraOverlay3D->depthShear = cameraGame->depthShear;
    }
}

void CameraController::MoveGameViewTo(const SceneObject& anchor) const
{
    Tweens::KillAll(cameraGame->Object());
    Tweens::Move(cameraGame->Object(), anchor.Position(), timeMoveCamera).SetEase(Ease::Linear);
}

void CameraController::ForceGameViewPos(const SceneObject& anchor) const
{
    Tweens::KillAll(cameraGame->Object());
    cameraGame->Object().SetPosition(anchor.Position());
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
        cameraGame->SetOrthographicSize(value);
        SyncOverlay3DWithGameCamera();
    };
    _tween.Kill();
    _tween = Tweens::FromTo(*this, cameraGame->OrthographicSize(), size, timeMoveCamera, setSize).SetEase(Ease::Linear);
    SyncOverlay3DWithGameCamera();
}

} // namespace Games::Scripts::Core::Battle
