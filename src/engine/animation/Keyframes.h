// A value that changes over time, given as keys in the order of their times:
// `{{0, 1}, {0.2F, 1.3F, Ease::OutBack}, {0.5F, 1}}`.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Engine {

// Part of the way between two values. What has no in-between, such as a sprite or a switch, is `to` at once.
template <class T>
T Mix(const T& from, const T& to, float t)
{
    if constexpr (std::is_same_v<T, Quaternion>) {
        return Quaternion::Slerp(from, to, t);
    } else if constexpr (!std::is_integral_v<T> && requires { from + (to - from) * t; }) {
        return Lerp(from, to, t);
    } else {
        return to;
    }
}

template <class T>
class Keyframes final {
public:
    struct Key {
        float time;
        T value;
        // How the value travels here from the key before.
        Ease ease = Ease::Linear;
    };

    Keyframes(std::initializer_list<Key> keys) : Keyframes(std::vector<Key>(keys)) {}

    explicit Keyframes(std::vector<Key> keys = {}) : _keys(std::move(keys)) {}

    static Keyframes Constant(T value) { return {Key{0, value}}; }

    // From `from` at time 0 to `to` at time 1.
    static Keyframes Ramp(T from, T to, Ease ease = Ease::Linear) { return {Key{0, from}, Key{1, to, ease}}; }

    // Starts at `from`, reaches `to` half way through the period and comes back: one turn of a sway or a bob.
    static Keyframes Swing(T from, T to, float period)
    {
        return {Key{0, from}, Key{period / 2, to, Ease::InOutSine}, Key{period, from, Ease::InOutSine}};
    }

    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    // The first and the last key hold beyond the ends. Two keys at one time make a jump.
    T At(float time) const
    {
        if (_keys.empty()) {
            return T{};
        }
        const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
        if (next == _keys.begin()) {
            return next->value;
        }
        const Key& last = *std::prev(next);
        if (next == _keys.end()) {
            return last.value;
        }
        return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
    }

private:
    std::vector<Key> _keys;
};

using Curve = Keyframes<float>;

} // namespace Engine
