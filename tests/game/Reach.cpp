/*
 * Turns waiting and tapping into single calls that step the game until they succeed or throw.
 * `Await` carries the others: its condition is tried before each frame, so a control that is ready
 * at once costs no waiting.
 */
#include "game/Reach.h"

#include "engine/canvas/ScrollView.h"

#include <stdexcept>

namespace Testing {
namespace {

using namespace Engine;

// One notch of the wheel, if the object lies in a list.
void ScrollToward(Harness& harness, const SceneObject& object)
{
    if (const ScrollView* list = object.FindInParents<ScrollView>()) {
        const Vector2 middle = ScreenPoint(list->Viewport().Object());
        Wheel(harness, middle, ScreenPoint(object).y > middle.y ? 1 : -1);
    }
}

} // namespace

void Await(Harness& harness, std::string_view what, const std::function<bool()>& condition)
{
    if (!harness.StepUntil(condition)) {
        throw std::runtime_error("The player waited in vain for " + std::string(what));
    }
}

void ReachAndTap(Harness& harness, const Component& control)
{
    SceneObject& object = control.Object();
    // Each failed look turns the wheel one notch, and a frame passes before the next look unless
    // that notch was enough.
    Await(harness, PathOf(object), [&] {
        if (!CanTap(object)) {
            ScrollToward(harness, object);
        }
        return CanTap(object);
    });
    Tap(harness, object);
}

void ReachAndTap(Harness& harness, std::string_view path)
{
    // The tap is the condition itself, so the first one that lands ends the wait.
    Await(harness, path, [&] { return Tap(harness, path); });
}

void GoTo(GameHarness& game, std::string_view path)
{
    ReachAndTap(game, path);
    game.FinishTransition();
}

} // namespace Testing
