// A stored setting: it reads the store once, writes through, and announces every write on a signal of its own.
#pragma once

#include "data/Prelude.h"
#include "engine/signal/Signal.h"

#include <cstdint>
#include <optional>

namespace Games::Scripts::Model {

// T is one of the four kinds named below.
template <class T>
class SettingVar final {
public:
    SettingVar(std::string_view key, T defaultValue) : Key(key), DefaultValue(defaultValue) {}

    T Value();
    // Stores and dispatches even when nothing changes.
    void SetValue(T value);
    void Dispatch() { OnValueChange.Dispatch(Value()); }

    // These two change only the value in memory. Adding true to a switch turns it on.
    void UpdateWithoutDispatch(T newValue) { _v = newValue; }
    void AddValueWithoutDispatch(T newValue);

    Signal<T> OnValueChange;
    const std::string Key;
    const T DefaultValue;

private:
    // The cached value: nothing until the first read or write.
    std::optional<T> _v;
};

using BooleanVar = SettingVar<bool>;
using IntVar = SettingVar<int>;
using FloatVar = SettingVar<float>;
using LongVar = SettingVar<std::int64_t>;

} // namespace Games::Scripts::Model
