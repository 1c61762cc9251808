/*
 * Moves the enabled agents once a frame. An update first squares each member with its object and
 * notes its footprint, then steers those that have a slot in the crowd, lets the ground advance
 * them together, and writes their new places back to the objects. Slots belong to the ground that
 * gave them, so replacing it makes every member start afresh.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/core/Context.h"
#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/WalkableField.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Of an agent that has been pushed off the field.
constexpr float RETURN_SPEED = 6;
// In seconds. A sidestep builds up gradually, so that a crowd drifts apart and does not tremble.
constexpr float SIDESTEP_RESPONSE = 0.15F;
// Over this last stretch a walker ceases to give way, and so reaches its very point.
constexpr float FINAL_APPROACH = 0.3F;

void PlaceAt(SceneObject& object, Vector2 position)
{
    object.SetPosition({position, object.Position().z});
}

} // namespace

void Navigation::Update()
{
    NavigationWorld::Get().Update(Time::DeltaTime());
}

NavigationWorld& NavigationWorld::Get()
{
    return Context::Get<NavigationWorld>();
}

void NavigationWorld::SetField(const WalkableField& field)
{
    const Vector2 origin = XY(field.Object().Position());
    const auto placed = [origin](const Rect& rect) { return Rect{rect.min + origin, rect.max + origin}; };
    // The new ground is complete before the old one is touched: if it throws over a misplaced
    // hole, the former field stays in force.
    ReplaceGround(std::make_unique<Ground>(placed(field.bounds), placed(field.hole)));
    _field = &field;
}

void NavigationWorld::RemoveField(const WalkableField& field)
{
    if (_field == &field) {
        _field = nullptr;
        ReplaceGround(nullptr);
    }
}

void NavigationWorld::Remove(const NavigationAgent& agent)
{
    const auto member = std::ranges::find(_members, &agent, &Member::agent);
    LeaveCrowd(*member);
    _members.erase(member);
}

bool NavigationWorld::HasPath(const NavigationAgent& agent) const
{
    const Member* walker = FindWalker(agent);
    // A slot implies a ground, since replacing the ground clears the slots.
    return walker != nullptr && _ground->HasPath(*walker->slot);
}

std::vector<Vector2> NavigationWorld::Corners(const NavigationAgent& agent) const
{
    if (!HasPath(agent)) {
        return {};
    }
    return _ground->Corners(*FindWalker(agent)->slot, NavigationAgent::MAX_PATH_CORNERS);
}

void NavigationWorld::Update(float seconds)
{
    // Also keeps a zero out of the division by `seconds` in `Steer`.
    if (_members.empty() || seconds <= 0) {
        return;
    }
    if (!_ground) {
        _ground = std::make_unique<Ground>(WalkableField::DEFAULT_BOUNDS, Rect{});
    }
    // Gathered in full before anyone is steered, in the order of the members, as `Steer` uses one
    // index for both.
    _footprints.clear();
    for (Member& member : _members) {
        Follow(member, seconds);
        _footprints.push_back({XY(member.agent->Object().Position()), member.agent->separation, !member.slot});
    }
    for (std::size_t i = 0; i < _members.size(); ++i) {
        if (_members[i].slot) {
            Steer(i, seconds);
        }
    }
    _ground->Advance(seconds);
    for (Member& member : _members) {
        if (member.slot) {
            PlaceAt(member.agent->Object(), _ground->Position(*member.slot));
            // Read back from the object, because `Follow` compares the two exactly.
            member.position = XY(member.agent->Object().Position());
        }
    }
}

const NavigationWorld::Member* NavigationWorld::FindWalker(const NavigationAgent& agent) const
{
    const auto member = std::ranges::find(_members, &agent, &Member::agent);
    // An agent that was stopped since the last update still has its slot, but no longer counts as
    // walking.
    return member != _members.end() && member->slot && !agent.IsStopped() ? &*member : nullptr;
}

void NavigationWorld::ReplaceGround(std::unique_ptr<Ground> ground)
{
    for (Member& member : _members) {
        // Only the agent is kept. Its empty position makes the next `Follow` treat it as moved,
        // and so bring it on to the new ground.
        member = {member.agent};
    }
    _ground = std::move(ground);
}

void NavigationWorld::LeaveCrowd(Member& member)
{
    if (const std::optional<int> slot = std::exchange(member.slot, std::nullopt)) {
        _ground->RemoveWalker(*slot);
    }
    member.sidestep = Vector2(0);
}

// Takes on whatever the game has done to the agent or its object since the last frame.
void NavigationWorld::Follow(Member& member, float seconds)
{
    SceneObject& object = member.agent->Object();
    const Vector2 position = XY(object.Position());
    // Also true without a position: for a new member, after a change of ground, and on the way
    // back to the field.
    if (member.position != position) {
        LeaveCrowd(member);
        const Vector2 nearest = _ground->NearestPoint(position);
        // In a frame of 0.02 seconds this is 0.12. From 0.3 off the field it takes two such steps,
        // and the third, with 0.06 left, puts it on the field. Until then it has no position, and
        // so gets no slot.
        const float stride = RETURN_SPEED * seconds;
        PlaceAt(object, XY(MoveTowards({position, 0}, {nearest, 0}, stride)));
        const bool isOnField = Distance(position, nearest) <= stride;
        member.position = isOnField ? std::optional(XY(object.Position())) : std::nullopt;
    }
    if (member.agent->IsStopped()) {
        LeaveCrowd(member);
    } else if (member.position && !member.slot) {
        // Stays empty while the crowd is full. The agent then counts as standing, and tries again
        // in the next frame.
        member.slot = _ground->AddWalker(*member.position);
    }
}

void NavigationWorld::Steer(std::size_t index, float seconds)
{
    Member& member = _members[index];
    const NavigationAgent& agent = *member.agent;
    const Vector2 destination = XY(agent.Destination());
    const float distance = Distance(*member.position, destination);

    const Vector2 wanted = Sidestep(_footprints, index, destination, _ground->Middle());
    // The exponential makes the build-up independent of the frame rate: 0.02 seconds close about
    // 12% of the gap, whether in one frame or in two halves.
    member.sidestep = Lerp(member.sidestep, wanted, 1 - std::exp(-seconds / SIDESTEP_RESPONSE));
    // Whole from a distance of 0.6 upwards, half at 0.45, and nothing from 0.3 down.
    const Vector2 sideShare = member.sidestep * Clamp01(distance / FINAL_APPROACH - 1);

    // Stepping aside is paid for out of its speed, and a long frame does not carry it past its destination.
    const float speed = std::min(agent.Speed(), distance / seconds);
    // With a share of 0.6 it walks ahead at 0.8 of its speed, so that both together make up the
    // whole. The sidestep is a distance for this frame, not a velocity.
    _ground->Steer(*member.slot, {.destination = destination,
                                  .speed = speed * std::sqrt(1 - SquaredLength(sideShare)),
                                  .radius = agent.Radius(),
                                  .sidestep = sideShare * speed * seconds});
}

} // namespace Engine
