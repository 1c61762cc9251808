// A list as the JSON object {"Items": [...]}, and back. Its elements are whatever the reader and the writer know.
#pragma once

#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"

namespace Games::Scripts::JsonHelper {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    void Read(JsonObject& json) { json.Read("Items", Items); }
    void Write(JsonWriter& json) const { json.Write("Items", Items); }
};

template <class T>
std::string ToJson(std::vector<T> list, bool prettyPrint = false)
{
    const std::string json = JsonWriter::ToText(Wrapper<T>{std::move(list)});
    return prettyPrint ? JsonWriter::Indented(json) : json;
}

// Throws a `JsonError` for a text of another shape.
template <class T>
std::vector<T> FromJson(std::string_view json)
{
    Wrapper<T> wrapper;
    ReadJson(JsonValue::Parse(json, "stored list", JsonKind::Stored), wrapper);
    return std::move(wrapper.Items);
}

} // namespace Games::Scripts::JsonHelper
