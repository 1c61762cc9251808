// Lookups in lists of records by one of their fields.
#pragma once

#include <functional>

namespace Games::Scripts {

// The first entry whose field has that value, or null: `FindBy(levelConfigs, &BounceLevelConfig::level, level)`.
template <class List, class Field, class Value>
auto* FindBy(List& list, Field field, const Value& value)
{
    for (auto& entry : list) {
        if (std::invoke(field, entry) == value) {
            return &entry;
        }
    }
    return static_cast<decltype(list.data())>(nullptr);
}

} // namespace Games::Scripts
