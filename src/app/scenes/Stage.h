// The cameras and the canvas of the main scene, into which every feature builds its own objects. It only refers to
// them, and is good for as long as the scene is.
#pragma once

#include "engine/canvas/LayoutRect.h"
#include "engine/core/TypeName.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::App {

// The render layers, one for each camera, from the lowest up.
namespace LayerName {

constexpr const char* FIELD = "Default";
constexpr const char* UI = "UI";
constexpr const char* DICE = "Dice";
constexpr const char* UI_EFFECTS = "UIVFX";

} // namespace LayerName

// How far up the screen a unit of height above the battlefield shows.
constexpr float FIELD_DEPTH_SHEAR = 0.3F;

// Half the height of a camera's view. At the reference shape, a world unit is then 100 canvas units.
constexpr float CAMERA_SIZE = 9.6F;

struct Stage {
    Scene& scene;

    // All four look at the origin from the same distance. The overlay camera is a child of the battlefield's.
    Camera& cameraGame;
    Camera& cameraUI;
    Camera& cameraOverlay3D;
    Camera& cameraUIVFX;

    // A root object. Its holders fill the whole screen (see `Kit::AddSafeArea`), and are drawn in this order.
    LayoutRect& canvas;
    LayoutRect& screens;
    LayoutRect& pageBar;
    LayoutRect& popups;
    LayoutRect& counters;
    LayoutRect& toasts;
    LayoutRect& flashCover;

    // A new root object that carries a T, and is named after it.
    template <class T>
    T& AddManager() const
    {
        return scene.AddObject(ShortTypeName<T>()).template Add<T>();
    }
};

// Makes the cameras and the canvas, with its holders empty.
Stage BuildStage(Scene& scene);

// For an interface of its own: gives the object a camera that sees one layer, or a canvas that fills a camera's view.
Camera& AddCamera(SceneObject& object, std::string_view layer, int depth);
LayoutRect& AddCanvas(SceneObject& object, std::string_view layer, Camera& camera);

} // namespace Games::Scripts::App
