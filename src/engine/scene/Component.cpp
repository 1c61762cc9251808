/*
 * Turns changes of the enabled flag and of the object's activity into callbacks. Refresh compares
 * what should be with what was last recorded, so calling it again without a change does nothing.
 * Timed routines are cancelled when the object is found inactive and when the component retires.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled)
{
    _isEnabled = enabled;
    Refresh();
}

void Component::Destroy()
{
    World::Get().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_object->IsActiveInHierarchy()) {
        return {};
    }
    const unsigned generation = _routines.Generation();
    const RoutineHandle started = StartAsync(std::move(routine));
    // Its first step may itself have deactivated the object, before it could be listed for stopping.
    if (_routines.Generation() != generation) {
        started.Stop();
    }
    return _routines.Add(started);
}

void Component::Refresh()
{
    if (!_object->IsActiveInHierarchy()) {
        _routines.Cancel();
    } else if (!std::exchange(_isCreated, true)) {
        // The flag is already set, so a callback that leads back into Refresh does not create the
        // component twice.
        Guarded([this] { WhenCreated(); });
    }

    // Worked out after WhenCreated, which may itself have disabled the component or deactivated
    // its object.
    const bool shouldRun = _isEnabled && _object->IsActiveInHierarchy();
    if (std::exchange(_isRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        World::Get().Enlist(*this);
        Guarded([this] { WhenEnabled(); });
    } else {
        Guarded([this] { WhenDisabled(); });
    }
}

void Component::Retire()
{
    SetEnabled(false);
    if (_isCreated) {
        Guarded([this] { WhenDestroyed(); });
    }
    // Catches routines that the callbacks above may have started.
    _routines.Cancel();
}

} // namespace Engine
