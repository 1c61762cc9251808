// Finds what lies under the pointer on the canvases, and the receivers that are to hear of it.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine::HitTest {

// The topmost object at that pixel which has a pointer receiver or a graphic that blocks the pointer.
SceneObject* At(Vector2 pixel);

// Whether it is active, and no group on or above it is clear or lets presses through.
bool IsExposed(const SceneObject& object);

// The object's enabled components that are a `Receiver`.
template <class Receiver>
std::vector<Receiver*> ReceiversOn(const SceneObject& object)
{
    std::vector<Receiver*> receivers;
    for (const auto& component : object.Components()) {
        if (auto* receiver = dynamic_cast<Receiver*>(component.get()); receiver != nullptr && component->IsEnabled()) {
            receivers.push_back(receiver);
        }
    }
    return receivers;
}

// The object that gets such an event when `hit`, which may be null, is hit: itself or the nearest one above it.
template <class Receiver>
SceneObject* Bubble(SceneObject* hit)
{
    while (hit != nullptr && ReceiversOn<Receiver>(*hit).empty()) {
        hit = hit->Parent();
    }
    return hit;
}

// Calls each such receiver on the object, which may be null. One that throws does not keep the event from the others.
template <class Receiver, class Call>
void Send(const SceneObject* object, Call call)
{
    if (object != nullptr) {
        for (Receiver* receiver : ReceiversOn<Receiver>(*object)) {
            Guarded([&] { call(*receiver); });
        }
    }
}

// Whether it is exposed, and has a click receiver that accepts clicks.
bool IsClickable(const SceneObject& object);

} // namespace Engine::HitTest
