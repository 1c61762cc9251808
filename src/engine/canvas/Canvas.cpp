/*
 * Keeps the enabled canvases in a shared list, fits them to their cameras and draws their trees.
 * `UpdateAll` first sizes a canvas and then rebuilds its layouts, which depend on that size.
 * Drawing walks down from the canvas's object, carrying the opacity and clip that groups and masks
 * impose. Enabling and disabling keep the list and the stage's hosts in step.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/UiGroup.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/drawing/Stage.h"

namespace Engine {
namespace {

// In the order of their enabling.
struct EnabledCanvases {
    std::vector<Canvas*> all;
};

// What an object hands down to those under it.
struct Inherited {
    float opacity = 1;
    std::optional<Rect> clip;
};

// Adds what the object itself imposes to what came from above. Opacities multiply, so a group at
// 0.5 within another at 0.5 leaves 0.25, and clips can only shrink. A mask's area is taken to
// world space as an upright bounding rectangle, so a rotated mask clips to its bounds.
Inherited Within(const SceneObject& object, Inherited inherited)
{
    inherited.opacity *= UiGroup::AlphaOf(object);
    if (const RectMask* mask = object.Find<RectMask>(); mask != nullptr && mask->IsEnabled()) {
        const Rect area = PlaneMap::Flatten(object.LocalToWorld()).BoundsOf(mask->LocalArea());
        inherited.clip = inherited.clip ? inherited.clip->Intersection(area) : area;
    }
    return inherited;
}

// Climbs to the root and applies each ancestor on the way back down. A nested canvas is drawn
// apart from its parent's tree, and would otherwise miss the groups and masks above it.
Inherited Above(const SceneObject& object)
{
    return object.Parent() != nullptr ? Within(*object.Parent(), Above(*object.Parent())) : Inherited{};
}

void DrawTree(const Canvas& canvas, const SceneObject& object, const Inherited& above, DrawList& list)
{
    const Inherited inherited = Within(object, above);
    // Opacity only multiplies on the way down, so nothing beneath could be visible again.
    if (inherited.opacity <= 0) {
        return;
    }
    const auto draw = [&](const auto& paint) {
        // Set anew for each component, so none depends on the state that the one before it left in
        // the list.
        list.SetTransform(object.LocalToWorld());
        list.SetClip(inherited.clip);
        Guarded(paint);
    };
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            draw([&] { graphic->Draw(list, inherited.opacity); });
        } else if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            const bool isTurnedAway = renderer->isOneSided && !list.View().SeesFrontOf(object.LocalToWorld());
            // A renderer hosted elsewhere is left out here, or it would be drawn in two places.
            if (!isTurnedAway && Stage::Get().HostOf(*renderer) == &canvas) {
                draw([&] { renderer->Draw(list); });
            }
        }
    }
    // Children come after the object's own components, and so lie over them. A child with a canvas
    // is skipped with its whole subtree, which that canvas draws in its own turn.
    for (SceneObject& child : object.Children()) {
        if (child.IsActiveSelf() && child.Find<Canvas>() == nullptr) {
            DrawTree(canvas, child, inherited, list);
        }
    }
}

} // namespace

void Canvas::FillView(Camera& camera)
{
    _camera = camera;
    _fillsView = true;
    FitToView();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    _camera = camera;
}

void Canvas::UpdateAll()
{
    for (const Canvas* canvas : Context::Get<EnabledCanvases>().all) {
        Guarded([canvas] {
            canvas->FitToView();
            Layout::RebuildShown(canvas->Object());
        });
    }
}

std::vector<Canvas*> Canvas::All()
{
    std::vector<Canvas*> canvases = Context::Get<EnabledCanvases>().all;
    const auto place = [](const Canvas* canvas) {
        // Compared from left to right: camera depth, with 0 for no camera, then layer, then order
        // within the layer.
        return std::tuple(canvas->_camera ? canvas->_camera->depth : 0, canvas->SortingLayerRank(),
                          canvas->sortingOrder);
    };
    // By insertion, which keeps equals in the order of their enabling.
    for (auto next = canvases.begin(); next != canvases.end(); ++next) {
        // Each canvas moves to just behind the last one that does not sort after it. Depths 1, 0,
        // 0 become 0, 1, 0 and then 0, 0, 1, with the two zeros still in their first order.
        std::rotate(std::ranges::upper_bound(canvases.begin(), next, place(*next), {}, place), next, next + 1);
    }
    return canvases;
}

std::optional<PlaneMap> Canvas::ScreenMapOf(const SceneObject& object)
{
    const Canvas* canvas = object.FindInParents<Canvas>();
    if (canvas == nullptr || !canvas->_camera) {
        return std::nullopt;
    }
    // The camera is read while the map is being built, so the result holds for the placement at
    // this moment and has to be asked for again once something moves.
    return PlaneMap::From([&](Vector2 point) {
        return XY(canvas->_camera->WorldToScreen(object.LocalToWorld().TransformPoint({point, 0})));
    });
}

void Canvas::Draw(DrawList& list)
{
    DrawTree(*this, Object(), Above(Object()), list);
}

void Canvas::WhenAttached()
{
    LayoutRect::Of(Object());
}

void Canvas::WhenEnabled()
{
    Renderer::WhenEnabled();
    Stage::Get().AddHost(*this);
    Context::Get<EnabledCanvases>().all.push_back(this);
    FitToView();
}

void Canvas::WhenDisabled()
{
    Renderer::WhenDisabled();
    Stage::Get().RemoveHost(*this);
    std::erase(Context::Get<EnabledCanvases>().all, this);
}

void Canvas::FitToView() const
{
    if (!_fillsView || !_camera) {
        return;
    }
    const CanvasScaler* scaler = Object().Find<CanvasScaler>();
    // A 540 by 960 screen at half a pixel to a unit gives a canvas of 1080 by 1920 units. If the
    // camera sees a height of 9.6, the scale below is 9.6 / 1920 = 0.005.
    const Vector2 size = Screen::Size() / (scaler != nullptr ? scaler->PixelsPerUnit(Screen::Size()) : 1);
    const Rect view = _camera->WorldView();
    Rectangle().SetSize(size);

    // Placing it anew, even where it is, would have everything under it work out its placement again.
    const Vector3 scale(view.Height() / size.y);
    if (Object().LocalScale() != scale || Object().Position() != Vector3(view.Center(), 0)) {
        Object().SetLocalScale(scale);
        Object().SetPosition({view.Center(), 0});
    }
}

} // namespace Engine
