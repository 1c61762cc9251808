#include "foundation/json/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace Games::Scripts {

std::string JsonWriter::Indented(std::string_view json)
{
    constexpr int INDENT = 4;
    return nlohmann::ordered_json::parse(json).dump(INDENT);
}

void JsonWriter::Separate()
{
    if (!_text.ends_with('{') && !_text.ends_with('[')) {
        _text += ',';
    }
}

void JsonWriter::Append(int value)
{
    _text += std::to_string(value);
}

void JsonWriter::Append(bool value)
{
    _text += value ? "true" : "false";
}

void JsonWriter::Append(const std::string& value)
{
    _text += nlohmann::ordered_json(value).dump();
}

} // namespace Games::Scripts
