/*
 * Keeps what the game wants of the agent, a destination and whether it is stopped, for the
 * navigation world to act on in its next update; nothing here moves the object. The world knows
 * the agent from its enabling to its disabling.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void NavigationAgent::SetDestination(Vector3 destination)
{
    _destination = destination;
    _isStopped = false;
}

bool NavigationAgent::HasPath() const
{
    return NavigationWorld::Get().HasPath(*this);
}

std::vector<Vector3> NavigationAgent::PathCorners() const
{
    std::vector<Vector3> corners;
    for (const Vector2& corner : NavigationWorld::Get().Corners(*this)) {
        corners.emplace_back(corner, Object().Position().z);
    }
    return corners;
}

float NavigationAgent::Speed() const
{
    return std::max((_locomotion ? _locomotion->settings : LocomotionSettings{}).speed, 0.0F);
}

float NavigationAgent::Radius() const
{
    return _circle ? _circle->radius : AgentCircle::DEFAULT_RADIUS;
}

void NavigationAgent::WhenEnabled()
{
    NavigationWorld::Get().Add(*this);
}

void NavigationAgent::WhenStarted()
{
    _locomotion = Object().Find<Locomotion>();
    _circle = Object().Find<AgentCircle>();
}

void NavigationAgent::WhenDisabled()
{
    // Enabled again, it thus stands until it is given a new destination.
    Stop();
    NavigationWorld::Get().Remove(*this);
}

} // namespace Engine
