// Walks its object over the walkable field, on scaled time, leaving its depth alone. The game may place the object
// whenever it likes: the agent carries on from there, and first steps back on to the field if it has been pushed off.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

struct LocomotionSettings {
    // In units a second.
    float speed = 1;
};

// How the agent on the same object moves. An agent without one has the default settings.
class Locomotion final : public Component {
public:
    LocomotionSettings settings;
};

// The room that no other walking agent may enter, for the agent on the same object.
class AgentCircle final : public Component {
public:
    static constexpr float DEFAULT_RADIUS = 0.05F;

    float radius = DEFAULT_RADIUS;
};

class NavigationAgent final : public Component {
public:
    static constexpr int MAX_PATH_CORNERS = 256;

    // How wide it looks. While it walks it steps aside to leave that much between itself and the others, as far as
    // there is room, but never waits for them: however thick the crowd, it arrives.
    float separation = 1;

    // Also sets it walking. Cheap enough to call every frame; a point off the field stands for the nearest one on it.
    void SetDestination(Vector3 destination);
    Vector3 Destination() const { return _destination; }

    // A stopped agent stands fast, whoever runs into it. Disabling an agent stops it too.
    void Stop() { _isStopped = true; }
    bool IsStopped() const { return _isStopped; }

    // From the end of the frame in which it set off, until it is stopped.
    bool HasPath() const;
    // The corners still ahead, ending with the destination; none without a path.
    std::vector<Vector3> PathCorners() const;

    // From the locomotion and the circle that its object had when it started.
    float Speed() const;
    float Radius() const;

private:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

    Handle<Locomotion> _locomotion;
    Handle<AgentCircle> _circle;
    Vector3 _destination{0};
    bool _isStopped = true;
};

} // namespace Engine
