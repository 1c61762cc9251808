// Frames the battlefield: close while waiting, wide while fighting. It keeps the camera that draws dice over the
// interface in step. A manager of the main scene.
#pragma once

#include "engine/render/Camera.h"
#include "engine/signal/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "foundation/singletons/MonoSingleton.h"

namespace Games::Scripts::Core::Battle {

class CameraController final : public MonoSingleton<CameraController> {
public:
    static Camera& CameraGame() { return *Instance()._cameraGame; }
    static Camera& CameraUI() { return *Instance()._cameraUI; }

    // The point of the interface camera's world that shows where this point of the battlefield does.
    static Vector3 WorldToUILocalPosition(Vector3 worldPosition);

    void CalculateSafeArea() const;
    void SyncOverlay3DWithGameCamera() const;
    void MoveGameViewTo(const SceneObject& anchor) const;
    void ForceGameViewPos(const SceneObject& anchor) const;

    Handle<Camera> _cameraGame;
    Handle<Camera> _cameraOverlay3D;
    Handle<Camera> _cameraUI;
    Handle<Camera> _cameraUIVFX;
    float sizeCameraStartFight = 12;
    float sizeCameraEndFight = 9.6F;
    float timeMoveCamera = 0.4F;
    Handle<SceneObject> posWaitBattle;
    Handle<SceneObject> posBattle;

private:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

    void OnStartBattle();
    void OnStartFight();
    void OnEndFight();
    void ZoomTo(float size);

    Subscriptions _listening;
    Tween _tween;
};

} // namespace Games::Scripts::Core::Battle
