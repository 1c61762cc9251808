// Checks that several tables make of their lists.
#pragma once

#include "foundation/json/JsonReader.h"

namespace Games::Scripts {

// For a list without which no battle can be fought.
template <class T>
void RequireEntries(JsonObject& json, std::string_view name, std::vector<T>& list)
{
    json.Require(name, list);
    if (list.empty()) {
        json.Get(name).Fail("the list needs at least one entry");
    }
}

// For rows that are looked up by position and carry their number as a label, which must then agree.
template <class Row>
void RequireNumberedFromOne(JsonObject& json, std::string_view name, const std::vector<Row>& rows, int Row::* number)
{
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].*number != static_cast<int>(index) + 1) {
            json.Get(name).AsList().at(index).Fail("this row is numbered " + std::to_string(rows[index].*number)
                                                   + ", but stands in place " + std::to_string(index + 1));
        }
    }
}

} // namespace Games::Scripts
