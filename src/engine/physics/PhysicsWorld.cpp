#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/jobs/BackgroundJob.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/Volume.h"

#include <malloc.h>
#include <ranges>
#include <span>

namespace Engine {
namespace {

// An earlier listener may have taken either of the two out of play.
void NotifyEntered(const Collider& listener, Collider& other)
{
    if (listener.IsActiveAndEnabled() && other.IsActiveAndEnabled()) {
        Guarded([&] { listener.OnEntered.Dispatch(other); });
    }
}

// A volume's extent along the axis of a sweep.
struct Span {
    float start;
    float end;
    std::size_t index;
};

// Calls `near` once for every two volumes whose spans overlap along the axis on which the volumes lie furthest apart,
// the one that comes first in the list first. It is what keeps a battle of hundreds of shots from testing every two.
template <class Near>
void ForEachNearPair(std::span<const Volume> volumes, std::vector<Span>& spans, const Near& near)
{
    if (volumes.empty()) {
        return;
    }
    int axis = 0;
    float widest = -1;
    for (int candidate = 0; candidate < 3; ++candidate) {
        const auto [lowest, highest] = std::ranges::minmax(
            volumes | std::views::transform([candidate](const Volume& v) { return v.center[candidate]; }));
        if (highest - lowest > widest) {
            axis = candidate;
            widest = highest - lowest;
        }
    }

    spans.clear();
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        const float center = volumes[i].center[axis];
        // What is not a number touches nothing.
        if (const Span span{center - volumes[i].reach, center + volumes[i].reach, i}; span.start <= span.end) {
            spans.push_back(span);
        }
    }
    std::ranges::sort(spans, {}, &Span::start);
    for (auto one = spans.begin(); one != spans.end(); ++one) {
        for (auto next = one + 1; next != spans.end() && next->start <= one->end; ++next) {
            near(std::min(one->index, next->index), std::max(one->index, next->index));
        }
    }
}

} // namespace

// What the search for overlaps works in, kept from frame to frame so that a frame allocates nothing for it.
struct PhysicsWorld::Scratch {
    std::vector<Overlap> earlier;
    std::vector<Volume> volumes;
    std::vector<Span> spans;
    // The trigger and the other, by their places in the list.
    std::vector<std::pair<std::size_t, std::size_t>> entered;
    std::vector<std::pair<Collider*, Collider*>> toTell;
};

PhysicsWorld::PhysicsWorld() : _scratch(std::make_unique<Scratch>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get()
{
    return Context::Get<PhysicsWorld>();
}

std::uint64_t PhysicsWorld::Add(Collider& collider)
{
    _colliders.push_back(&collider);
    return ++_lastSerial;
}

std::uint64_t PhysicsWorld::Add(PhysicsBody& body)
{
    _bodies.push_back(&body);
    return ++_lastSerial;
}

void PhysicsWorld::Update(float seconds)
{
    if (seconds > 0) {
        NotifyTriggers();
    }
}

void PhysicsWorld::BeginMoving(float seconds)
{
    FinishMoving();
    if (seconds <= 0) {
        return;
    }
    if (std::ranges::all_of(_bodies, &PhysicsBody::IsKinematic)) {
        if (_simulation) {
            _simulation.reset();
            // It leaves megabytes free in the middle of the process's memory, which the allocator would keep.
            malloc_trim(0);
        }
        return;
    }
    if (!_simulation) {
        _simulation = std::make_unique<Simulation>();
    }
    _simulation->Mirror(_bodies, _colliders, gravity);
    _moving =
        std::make_unique<BackgroundJob>([simulation = _simulation.get(), seconds] { simulation->Advance(seconds); });
}

void PhysicsWorld::FinishMoving()
{
    if (const std::unique_ptr<BackgroundJob> moving = std::move(_moving)) {
        moving->Wait();
        _simulation->Show();
    }
}

// Every frame rather than every step, so that a trigger on a shot is as exact as the frame rate allows.
void PhysicsWorld::NotifyTriggers()
{
    Scratch& scratch = *_scratch;
    std::swap(scratch.earlier, _overlaps);
    _overlaps.clear();
    if (std::ranges::none_of(_colliders, &Collider::isTrigger)) {
        return;
    }
    scratch.volumes.clear();
    for (const Collider* collider : _colliders) {
        scratch.volumes.push_back(Volume::Of(*collider));
    }

    // Of two triggers, the one enabled first is the trigger.
    scratch.entered.clear();
    ForEachNearPair(scratch.volumes, scratch.spans, [&](std::size_t first, std::size_t second) {
        const std::size_t trigger = _colliders[first]->isTrigger ? first : second;
        const std::size_t other = trigger == first ? second : first;
        if (!_colliders[trigger]->isTrigger || &_colliders[trigger]->Object() == &_colliders[other]->Object()
            || !scratch.volumes[trigger].Touches(scratch.volumes[other])) {
            return;
        }
        const Overlap overlap = std::minmax({_colliders[trigger]->Serial(), _colliders[other]->Serial()});
        _overlaps.push_back(overlap);
        if (!std::ranges::binary_search(scratch.earlier, overlap)) {
            scratch.entered.emplace_back(trigger, other);
        }
    });
    std::ranges::sort(_overlaps);
    std::ranges::sort(scratch.entered);

    // A listener may disable colliders, which takes them out of the list.
    scratch.toTell.clear();
    for (const auto& [trigger, other] : scratch.entered) {
        scratch.toTell.emplace_back(_colliders[trigger], _colliders[other]);
    }
    for (const auto& [trigger, other] : scratch.toTell) {
        NotifyEntered(*trigger, *other);
        NotifyEntered(*other, *trigger);
    }
}

} // namespace Engine
