// The root of a tree of layout rectangles. It draws everything under it in hierarchy order, ordinary renderers such as
// particles included, and takes one place (`sortingOrder`) among the other renderers on its object's layer. A
// renderer that has been put on another named layer, and a canvas within it, keep places of their own.
//
//     object.Add<Canvas>().FillView(camera);      // an interface; add a `CanvasScaler` too
//     object.Add<Canvas>();                       // free in the world: give it a size, and a scale such as 0.01
#pragma once

#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/PlaneMap.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Camera;

class Canvas final : public Renderer {
public:
    // From now on it keeps its object placed, scaled and sized to cover what the camera sees of the plane z = 0.
    void FillView(Camera& camera);
    // For a free canvas: the camera through which it is pressed. Without one it is only drawn.
    void SetWorldCamera(Camera* camera);
    Camera* WorldCamera() const { return _camera.Get(); }

    LayoutRect& Rectangle() const { return Object().Get<LayoutRect>(); }

    // Brings the size and the layouts of every canvas up to date. The application does so before each frame is drawn.
    static void UpdateAll();
    // The enabled canvases, in the order in which they are drawn.
    static std::vector<Canvas*> All();
    // From an object's own plane to screen pixels, if it is under a canvas that has a camera.
    static std::optional<PlaneMap> ScreenMapOf(const SceneObject& object);

    void Draw(DrawList& list) override;

private:
    void WhenAttached() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void FitToView() const;

    Handle<Camera> _camera;
    bool _fillsView = false;
};

} // namespace Engine
