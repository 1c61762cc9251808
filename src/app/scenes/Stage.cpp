/*
 * Makes four orthographic cameras, one for each render layer, and one canvas with empty holders,
 * and hands them out as a `Stage` of references. The cameras come first, because the canvas is
 * fitted to the view of the UI camera. The two helpers keep no state and ask for no `Stage`, so
 * another scene can use them for a camera and a canvas of its own.
 */
#include "app/scenes/Stage.h"

#include "app/kit/Palette.h"
#include "app/kit/Placement.h"
#include "engine/canvas/Canvas.h"
#include "ui/fitting/ScreenFitting.h"
#include "ui/views/ObjectFinder.h"

namespace Games::Scripts::App {
namespace {

// An orthographic view shows things at the same size from any distance, so this only has to leave
// room in front of the camera.
constexpr float CAMERA_DISTANCE = 20;

} // namespace

Camera& AddCamera(SceneObject& object, std::string_view layer, int depth)
{
    // A world position, not a local one: the overlay camera's parent already stands at -20, and
    // the child must stand there too.
    object.SetPosition({0, 0, -CAMERA_DISTANCE});
    auto& camera = object.Add<Camera>();
    camera.SetOrthographicSize(CAMERA_SIZE);
    camera.layers = {layer};
    camera.depth = depth;
    camera.backgroundColor = Kit::Palette::NIGHT.shade;
    return camera;
}

LayoutRect& AddCanvas(SceneObject& object, std::string_view layer, Camera& camera)
{
    object.SetRenderLayer(LayerNamed(layer));
    object.Add<CanvasScaler>().referenceResolution = Kit::REFERENCE_SIZE;
    object.Add<UI::MultiResolution>();
    auto& canvas = object.Add<Canvas>();
    canvas.FillView(camera);
    return canvas.Rectangle();
}

Stage BuildStage(Scene& scene)
{
    Camera& cameraGame = AddCamera(scene.AddObject("CameraGame"), LayerName::FIELD, 0);
    Camera& cameraUI = AddCamera(scene.AddObject("CameraUI"), LayerName::UI, 1);
    Camera& cameraOverlay3D = AddCamera(cameraGame.Object().AddChild("CameraOverlay3D"), LayerName::DICE, 2);
    Camera& cameraUIVFX = AddCamera(scene.AddObject("CameraUIVFX"), LayerName::UI_EFFECTS, 3);
    cameraGame.isMain = true;
    // The field and the dice share one shear, so that height looks the same on both layers: 2
    // units up show as 0.6 up the screen.
    cameraGame.depthShear = FIELD_DEPTH_SHEAR;
    cameraOverlay3D.depthShear = FIELD_DEPTH_SHEAR;

    LayoutRect& canvas = AddCanvas(scene.AddObject("Canvas"), LayerName::UI, cameraUI);
    const auto holder = [&canvas](const char* name) -> LayoutRect& { return canvas.AddChild(name).Stretch(); };
    // Members are initialised in the order written, so each `holder` call adds its child after the
    // one before. Moving a line would change what covers what.
    const Stage stage{.scene = scene,
                      .cameraGame = cameraGame,
                      .cameraUI = cameraUI,
                      .cameraOverlay3D = cameraOverlay3D,
                      .cameraUIVFX = cameraUIVFX,
                      .canvas = canvas,
                      .screens = holder("Screens"),
                      .pageBar = holder("PageBar"),
                      .popups = holder("Popups"),
                      .counters = holder("Counters"),
                      .toasts = holder("Toasts"),
                      .flashCover = holder("FlashCover")};

    stage.AddManager<UI::ObjectFinder>().objects = {{UI::ObjectID::PopupHolder, stage.popups.Object()},
                                                    {UI::ObjectID::ScreenHolder, stage.screens.Object()}};
    return stage;
}

} // namespace Games::Scripts::App
