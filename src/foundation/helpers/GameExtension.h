// Small recurring jobs: showing and hiding, delayed calls, amounts as text and random picks. The setters for interface
// elements are in "GameExtensionUI.h".
#pragma once

#include "engine/core/Random.h"
#include "foundation/Prelude.h"

#include <cstdint>

namespace Games::Scripts::GameExtension {

void Show(SceneObject& object);
void Show(const Component& component);
void Hide(SceneObject& object);
void Hide(const Component& component);

// Both wait on the shared routine host, so the call still comes after the caller is disabled or destroyed: the callback
// captures handles, never `this`. The time is in scaled seconds and lasts at least a frame.
void TimeOut(float time, std::function<void()> callback);
void WaitNewFrame(std::function<void()> callback);

// The whole seconds of a date as `Time::UnixTime` gives it.
std::int64_t TotalSeconds(double unixTime);

// 999, 1.23K, 1.5M, 2B.
std::string FormatMoneyK(float value);
// A whole number, and at least 1 for any damage at all.
std::string FormatDmg(float value);

// Turns the object about z, so that its x axis points along the direction.
void LookAtDirection(SceneObject& object, Vector2 direction);

template <class T, class From>
T* Cast(From* object)
{
    return dynamic_cast<T*>(object);
}

// Throws for an empty list. A list of one draws no random number.
template <class T>
T GetRandom(const std::vector<T>& list)
{
    const int count = static_cast<int>(list.size());
    return list.at(count > 1 ? static_cast<std::size_t>(Random::Range(0, count)) : 0);
}

} // namespace Games::Scripts::GameExtension
