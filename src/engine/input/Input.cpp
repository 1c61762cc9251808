/*
 * Turns reports from the window into presses, moves, releases and wheel turns. The Report
 * functions only append to a queue, and Update then delivers it in order, so the state behind the
 * queries changes only there. At most one gesture lives at a time: a press creates it, moves feed
 * it, and a release or a cancel ends it.
 */
#include "engine/input/Input.h"

#include "engine/core/Context.h"
#include "engine/input/Gesture.h"
#include "engine/input/HitTest.h"

#include <optional>

namespace Engine::Input {
namespace {

enum class Action { Press, Move, Release, Wheel, Cancel };

struct Report {
    Action action;
    Vector2 position{0};
    float notches = 0;
};

struct Pointer {
    std::vector<Report> reports;
    Vector2 position{0};
    std::optional<Gesture> gesture;
    bool wasPressed = false;
    bool wasReleased = false;
    Handle<SceneObject> selected;
};

Pointer& ThePointer()
{
    return Context::Get<Pointer>();
}

void CancelGesture(Pointer& pointer)
{
    // The gesture is taken out before it is told, so IsPointerHeld is already false while Cancel
    // runs.
    if (std::optional<Gesture> gesture = std::exchange(pointer.gesture, std::nullopt)) {
        gesture->Cancel();
    }
}

void Press(Pointer& pointer)
{
    pointer.wasPressed = true;
    pointer.selected = pointer.gesture.emplace(HitTest::At(pointer.position), pointer.position).ClickTarget();
}

void Release(Pointer& pointer)
{
    // A release without a gesture, as after a cancel, is ignored and leaves wasReleased alone.
    if (std::optional<Gesture> gesture = std::exchange(pointer.gesture, std::nullopt)) {
        pointer.wasReleased = true;
        gesture->Release();
    }
}

void Deliver(Pointer& pointer, const Report& report)
{
    // A press during a press means that the release was lost.
    if (report.action == Action::Cancel || report.action == Action::Press) {
        CancelGesture(pointer);
    }
    // A cancel carries no position; copying its default would throw the pointer into the corner.
    if (report.action != Action::Cancel) {
        pointer.position = report.position;
    }
    // Moved before the release below, so that the gesture ends where the pointer did.
    if (pointer.gesture) {
        pointer.gesture->MoveTo(pointer.position);
    }
    if (report.action == Action::Press) {
        Press(pointer);
    } else if (report.action == Action::Release) {
        Release(pointer);
    } else if (report.action == Action::Wheel) {
        HitTest::Send<IWheelReceiver>(HitTest::Bubble<IWheelReceiver>(HitTest::At(pointer.position)),
                                      [&report](auto& receiver) { receiver.OnWheel(report.notches); });
    }
}

} // namespace

Vector2 PointerPosition()
{
    return ThePointer().position;
}

bool IsPointerHeld()
{
    return ThePointer().gesture.has_value();
}

bool WasPointerPressed()
{
    return ThePointer().wasPressed;
}

bool WasPointerReleased()
{
    return ThePointer().wasReleased;
}

SceneObject* SelectedObject()
{
    return ThePointer().selected.Get();
}

void ReportPress(Vector2 position)
{
    ThePointer().reports.push_back({Action::Press, position});
}

void ReportMove(Vector2 position)
{
    ThePointer().reports.push_back({Action::Move, position});
}

void ReportRelease(Vector2 position)
{
    ThePointer().reports.push_back({Action::Release, position});
}

void ReportWheel(Vector2 position, float notches)
{
    ThePointer().reports.push_back({Action::Wheel, position, notches});
}

void ReportCancel()
{
    ThePointer().reports.push_back({Action::Cancel});
}

void Update()
{
    Pointer& pointer = ThePointer();
    // Cleared before delivery, so both flags last until the next Update. A press and release in
    // one frame set both, though the pointer then no longer counts as held.
    pointer.wasPressed = false;
    pointer.wasReleased = false;
    if (pointer.gesture) {
        pointer.gesture->MoveTo(pointer.position);
    }
    // The queue is emptied before the loop, so a report made during delivery waits for the next
    // Update and cannot disturb the iteration.
    for (const Report& report : std::exchange(pointer.reports, {})) {
        Deliver(pointer, report);
    }
}

} // namespace Engine::Input
