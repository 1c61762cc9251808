// Plays the player's finger, through the same path as the window's. Points are screen pixels from the lower left, and
// every action steps the frames that it takes.
#pragma once

#include "engine/math/Vector.h"
#include "harness/Harness.h"

namespace Engine {
class Component;
class SceneObject;
} // namespace Engine

namespace Testing {

void Press(Harness& harness, Engine::Vector2 point);
void MovePointer(Harness& harness, Engine::Vector2 point);
void Release(Harness& harness);
void TapAt(Harness& harness, Engine::Vector2 point);
// Lets go while still moving, so a quick drag flings a list.
void Drag(Harness& harness, Engine::Vector2 from, Engine::Vector2 to, int frames = 12);
void Wheel(Harness& harness, Engine::Vector2 point, float notches);

// The middle of the object's rectangle. Throws when it is on no canvas with a camera.
Engine::Vector2 ScreenPoint(const Engine::SceneObject& object);

// Whether a tap would click the control now: it is shown, on the screen, interactable and not wholly covered. The
// object may also be a part of a control, or hold one.
bool CanTap(Engine::SceneObject& control);
// Presses and releases, a frame each, on a part of it that can be reached, or else on its middle. Says whether the
// control was reached.
bool Tap(Harness& harness, Engine::SceneObject& control);
bool Tap(Harness& harness, const Engine::Component& control);

// Every control that can be tapped now, in hierarchy order.
std::vector<Engine::SceneObject*> TappableControls();
// The first of them with that name. "Popup/Close" is a "Close" anywhere under a "Popup".
Engine::SceneObject* FindTappable(std::string_view path);
// Does nothing, and says false, when there is none.
[[nodiscard]] bool Tap(Harness& harness, std::string_view path);

// The names from its root down, between slashes.
std::string PathOf(const Engine::SceneObject& object);

} // namespace Testing
