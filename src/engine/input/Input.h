// The one pointer, be it a finger or the mouse. The window or the harness reports what it does; the next frame begins
// by delivering that to the canvas. Positions are screen pixels from the lower-left corner.
#pragma once

#include "engine/math/Vector.h"

namespace Engine {

class SceneObject;

namespace Input {

Vector2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();

// The control that was pressed last; none after a press on anything else.
SceneObject* SelectedObject();

// For the window and the harness. Of several fingers, only the first is reported.
void ReportPress(Vector2 position);
void ReportMove(Vector2 position);
void ReportRelease(Vector2 position);
// Positive notches roll away from the player, towards the top of a list.
void ReportWheel(Vector2 position, float notches);
// The window has lost the focus: a press ends without a click.
void ReportCancel();

// For the application.
void Update();

} // namespace Input
} // namespace Engine
