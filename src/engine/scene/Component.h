// A piece of behaviour or data on a scene object, which owns it.
//
// The callbacks run in this order. `WhenCreated`: once, when the object is first active (for a template or a scene,
// after its builder has finished). `WhenEnabled` and `WhenDisabled`: each time the component begins or ceases to be
// both enabled and on an active object. `WhenStarted`: once, before its first `Update`. `WhenDestroyed`: at the end of
// the frame in which it was destroyed, if it was ever created.
#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/CancellationSource.h"

namespace Engine {

class SceneObject;

class Component : public Tracked {
public:
    // Not yet known in the constructor.
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _isEnabled; }
    bool IsActiveAndEnabled() const { return _isRunning; }
    void SetEnabled(bool enabled);

    // Takes effect at the end of the frame. The object stays.
    void Destroy();

    // A timed routine: it stops when the object is deactivated, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.Cancel(); }

    // An async routine: it runs on whether or not the object is active, and ends when the component is destroyed.
    RoutineHandle StartAsync(Routine routine) const { return Routines::Start(std::move(routine), Life()); }

protected:
    // Runs as soon as the component is added, while its builder is still at work: for finding or adding the components
    // that it cannot do without.
    virtual void WhenAttached() {}
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    virtual void WhenDestroyed() {}
    virtual void WhenParentChanged() {}

    // These defaults take the component off the per-frame lists, so an override must not call them.
    virtual void Update() { _update.isWanted = false; }
    virtual void LateUpdate() { _lateUpdate.isWanted = false; }

private:
    friend class SceneObject;
    friend class World;

    struct FrameCall {
        bool isWanted = true;
        bool isListed = false;
    };

    // Runs whichever callbacks are due after a change to the component or to its object.
    void Refresh();
    void Retire();

    // The flags first, beside the object: each frame's calls read them for every component.
    SceneObject* _object = nullptr;
    FrameCall _update;
    FrameCall _lateUpdate;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    CancellationSource _routines;
};

} // namespace Engine
