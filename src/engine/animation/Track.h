// One property of one object or component, as a clip moves it. The clip owns it.
#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/core/Handle.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {

class Track {
public:
    Track(const Tracked& target, std::string property) : _target(target.Life()), _property(std::move(property)) {}

    virtual ~Track() = default;
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;

    bool HasTarget() const { return _target.IsAlive(); }
    bool MovesSameAs(const Track& other) const { return _target == other._target && _property == other._property; }

    // Notes the property's value as the one that it has when no clip moves it. Only the first call counts.
    virtual void NoteRest() = 0;
    // Notes the property's value as the one from which a cross-fade starts.
    virtual void NoteFadeStart() = 0;

    // `weight` is how far the cross-fade has come; from 1 on, its start plays no part.
    virtual void Show(float time, float weight) const = 0;
    virtual void ShowRest(float weight) const = 0;

private:
    Lifeline _target;
    std::string _property;
};

// How a track reaches a property. Tracks of different clips know by the name that they move the same one.
template <class T>
struct AnimatedProperty {
    std::string name;
    std::function<T()> read;
    std::function<void(const T&)> write;
};

template <class T>
class ValueTrack final : public Track {
public:
    ValueTrack(const Tracked& target, AnimatedProperty<T> property, std::function<T(float)> valueAt)
        : Track(target, property.name), _access(std::move(property)), _valueAt(std::move(valueAt))
    {
    }

    void NoteRest() override
    {
        if (!_rest) {
            _rest = _access.read();
        }
    }

    void NoteFadeStart() override { _fadeStart = _access.read(); }
    void Show(float time, float weight) const override { Write(_valueAt(time), weight); }
    void ShowRest(float weight) const override { Write(_rest.value(), weight); }

private:
    void Write(const T& value, float weight) const
    {
        _access.write(weight < 1 ? Mix(_fadeStart.value(), value, weight) : value);
    }

    AnimatedProperty<T> _access;
    std::function<T(float)> _valueAt;
    std::optional<T> _rest;
    std::optional<T> _fadeStart;
};

} // namespace Engine
