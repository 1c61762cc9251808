// One press of the pointer from its beginning to its end, and what it means to the receivers under it: a click, a drag
// or nothing.
#pragma once

#include "engine/core/Handle.h"
#include "engine/input/PointerReceivers.h"

namespace Engine {

class SceneObject;

class Gesture final {
public:
    // Begins with a press on `hit`, which may be null.
    Gesture(SceneObject* hit, Vector2 position);

    // The control that a release would click.
    SceneObject* ClickTarget() const { return _clickTarget.Get(); }

    // Called every frame, moved or not, so that a control which is hidden or disabled even briefly loses its click.
    void MoveTo(Vector2 position);
    void Release();
    void Cancel();

private:
    void EndPress();

    PointerEvent _event;
    Handle<SceneObject> _upTarget;
    Handle<SceneObject> _clickTarget;
    Handle<SceneObject> _dragTarget;
    bool _isDragging = false;
};

} // namespace Engine
