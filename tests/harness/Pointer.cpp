/*
 * Feeds presses, moves, releases and wheel turns to the engine's input and steps the harness after
 * each, so that the engine handles one before the next arrives. Finding out what a tap can reach
 * rests on ReachablePoint, which hit-tests a few points of a control. CanTap, Tap and the searches
 * all go through it, so they agree on what is tappable. The overloads of Tap that take a component
 * or a path end in the one that takes an object.
 */
#include "harness/Pointer.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/input/PointerReceivers.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace Testing {
namespace {

using namespace Engine;

// The object itself, else the first control under it, else the nearest one above it.
SceneObject* ControlOf(SceneObject& object)
{
    const auto* receiver = dynamic_cast<Component*>(object.FindInChildren<IClickReceiver>());
    return HitTest::Bubble<IClickReceiver>(receiver != nullptr ? &receiver->Object() : &object);
}

// Its middle if a tap there clicks it, or else the first other point of a coarse grid that does.
std::optional<Vector2> ReachablePoint(SceneObject& object)
{
    const SceneObject* control = ControlOf(object);
    const LayoutRect* rect = control != nullptr ? control->Find<LayoutRect>() : nullptr;
    // Bubble may find no control at all, so both a missing control and one without a rectangle end
    // here.
    if (rect == nullptr || !HitTest::IsClickable(*control)) {
        return std::nullopt;
    }
    const Rect screen{Vector2(0), Screen::Size()};
    // The middle value leads both loops, so the centre is tried first. On a rectangle 200 wide and
    // 100 high the points are (100, 50), (30, 50), (170, 50), then the same three at heights 15
    // and 85.
    for (const float y : {0.5F, 0.15F, 0.85F}) {
        for (const float x : {0.5F, 0.15F, 0.85F}) {
            const auto point = rect->LocalToScreen(rect->LocalRect().min + rect->Size() * Vector2(x, y));
            // What lies on top at the point must bubble up to this same control. A label on a
            // button therefore counts as the button, while a popup in front of it does not.
            if (point && screen.Contains(*point) && HitTest::Bubble<IClickReceiver>(HitTest::At(*point)) == control) {
                return point;
            }
        }
    }
    return std::nullopt;
}

// Works from the end of the path. For "Popup/Close" the object must be named "Close", and the
// rest, "Popup", must then match some object above it. Trying each ancestor in turn lets other
// levels lie between the two names.
bool MatchesPath(const SceneObject& object, std::string_view path)
{
    if (path == object.Name()) {
        return true;
    }
    if (!path.ends_with("/" + object.Name())) {
        return false;
    }
    path.remove_suffix(object.Name().size() + 1);
    for (const SceneObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
        if (MatchesPath(*above, path)) {
            return true;
        }
    }
    return false;
}

std::vector<SceneObject*> ActiveControls()
{
    std::vector<SceneObject*> controls;
    for (IClickReceiver* receiver : Scenes::FindComponents<IClickReceiver>()) {
        controls.push_back(&dynamic_cast<Component&>(*receiver).Object());
    }
    // One object can hold several receivers. std::unique drops only neighbours, so this relies on
    // an object's receivers being listed side by side.
    controls.erase(std::unique(controls.begin(), controls.end()), controls.end());
    return controls;
}

} // namespace

void Press(Harness& harness, Vector2 point)
{
    Input::ReportPress(point);
    harness.Step();
}

void MovePointer(Harness& harness, Vector2 point)
{
    Input::ReportMove(point);
    harness.Step();
}

void Release(Harness& harness)
{
    // Lets go wherever the last press or move left the pointer, which is why a release takes no
    // point.
    Input::ReportRelease(Input::PointerPosition());
    harness.Step();
}

void TapAt(Harness& harness, Vector2 point)
{
    Press(harness, point);
    Release(harness);
}

void Drag(Harness& harness, Vector2 from, Vector2 to, int frames)
{
    Press(harness, from);
    // Counting from 1 makes the last move land exactly on the goal: 4 frames go to 1/4, 1/2, 3/4
    // and 1 of the way. With 0 frames there is no move, and the release falls on the start.
    for (int frame = 1; frame <= frames; ++frame) {
        MovePointer(harness, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release(harness);
}

void Wheel(Harness& harness, Vector2 point, float notches)
{
    Input::ReportWheel(point, notches);
    harness.Step();
}

Vector2 ScreenPoint(const SceneObject& object)
{
    const std::optional<PlaneMap> toScreen = Canvas::ScreenMapOf(object);
    if (!toScreen) {
        throw std::logic_error(PathOf(object) + " is on no canvas with a camera");
    }
    const LayoutRect* rect = object.Find<LayoutRect>();
    return toScreen->Apply(rect != nullptr ? rect->LocalRect().Center() : Vector2(0));
}

bool CanTap(SceneObject& control)
{
    return ReachablePoint(control).has_value();
}

bool Tap(Harness& harness, SceneObject& control)
{
    const std::optional<Vector2> point = ReachablePoint(control);
    // The tap is sent even when no point can be reached, so whatever covers the middle receives
    // it. The result was settled before the tap, and does not say what the click did.
    TapAt(harness, point ? *point : ScreenPoint(control));
    return point.has_value();
}

bool Tap(Harness& harness, const Component& control)
{
    return Tap(harness, control.Object());
}

std::vector<SceneObject*> TappableControls()
{
    std::vector<SceneObject*> controls = ActiveControls();
    std::erase_if(controls, [](SceneObject* control) { return !CanTap(*control); });
    return controls;
}

SceneObject* FindTappable(std::string_view path)
{
    for (SceneObject* control : ActiveControls()) {
        // The name is compared first, which spares the hit tests for other controls. A covered
        // match is passed over, and the search goes on to the next one of that name.
        if (MatchesPath(*control, path) && CanTap(*control)) {
            return control;
        }
    }
    return nullptr;
}

bool Tap(Harness& harness, std::string_view path)
{
    SceneObject* control = FindTappable(path);
    return control != nullptr && Tap(harness, *control);
}

std::string PathOf(const SceneObject& object)
{
    return object.Parent() != nullptr ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

} // namespace Testing
