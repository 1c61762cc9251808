// One alpha and two input switches for an object and everything under it. Groups within groups multiply.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class UiGroup final : public Component {
public:
    // At 0 nothing under it is laid out, drawn or pressed, so a hidden screen costs nothing.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    // While false, presses pass through to what lies beneath.
    bool ReceivesPointer() const { return _receivesPointer; }
    void SetReceivesPointer(bool receives) { _receivesPointer = receives; }

    // While false, the controls under it still stop presses, but do nothing.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

    // The alpha that the object's own group gives it: 1 without one.
    static float AlphaOf(const SceneObject& object);
    // Whether every group on and above the object is interactable.
    static bool AllowsInteraction(const SceneObject& object);

private:
    float _alpha = 1;
    bool _receivesPointer = true;
    bool _isInteractable = true;
};

} // namespace Engine
