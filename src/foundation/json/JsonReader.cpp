/*
 * Parses a text into one shared document and hands out values that point into it, each with the
 * path that leads to it. The checked readers convert a value or throw a JsonError that names the
 * source, the path and what was expected. The document's kind decides how strict they are:
 * authored text must be exact, while stored text has its numbers clamped and its null or unknown
 * fields passed over. JsonObject notes the names it is asked for, so RejectUnknownFields belongs
 * after the last read.
 */
#include "foundation/json/JsonReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace Games::Scripts {
namespace {

using Json = nlohmann::json;

// Enough of a text to find it by, however long it is.
constexpr std::size_t LONGEST_QUOTE = 60;

struct Document {
    Json root;
    std::string source;
    JsonKind kind;
};

std::string Describe(const Json& value)
{
    if (value.is_structured()) {
        return value.is_array() ? "a list" : "an object";
    }
    // The dump is pure ASCII, so cutting it at a byte count cannot split a character.
    const std::string text = value.dump(-1, ' ', true);
    return text.size() > LONGEST_QUOTE ? text.substr(0, LONGEST_QUOTE) + "..." : text;
}

// The library would silently keep the last of two fields of one name, hiding a designer's slip.
Json ParseRejectingRepeats(std::string_view text, const std::string& source)
{
    // One set of names for each open object, innermost last. {"a": {"a": 1}} passes, since the two
    // names are in different objects, but {"a": 1, "a": 2} throws.
    std::vector<std::set<std::string>> openObjects;
    return Json::parse(text, [&](int, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            openObjects.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            openObjects.pop_back();
        } else if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            throw JsonError(fmt::format("{}: the field {} is given twice in one object", source, Describe(parsed)));
        }
        // True tells the parser to keep the element; false would drop it from the result.
        return true;
    });
}

// The library's message, without the code in brackets that it opens with.
std::string_view Explanation(const Json::exception& error)
{
    const std::string_view message = error.what();
    // Without a space, find gives npos, and npos + 1 wraps to 0, so the whole message stays. The
    // view points into the exception and must be used while that lives.
    return message.substr(message.find(' ') + 1);
}

} // namespace

// The raw pointer leads into the document's tree, and the shared pointer beside it keeps that tree
// alive. The tree must not change once nodes exist.
struct JsonValue::Node {
    std::shared_ptr<const Document> document;
    const Json* json;
    std::string place;

    bool IsStored() const { return document->kind == JsonKind::Stored; }
};

JsonValue::JsonValue(Node node) : _node(std::make_shared<const Node>(std::move(node))) {}

JsonValue JsonValue::Parse(std::string_view text, std::string source, JsonKind kind)
{
    // The document is put on the heap before parsing, so the address of its root stays valid for
    // every node.
    const auto document = std::make_shared<Document>(Document{{}, std::move(source), kind});
    try {
        document->root = kind == JsonKind::Authored ? ParseRejectingRepeats(text, document->source) : Json::parse(text);
    } catch (const Json::exception& error) {
        throw JsonError(fmt::format("{}: malformed JSON: {}", document->source, Explanation(error)));
    }
    return JsonValue({document, &document->root, ""});
}

// With bounds 1 to 10, a 12 fails in authored text but reads as 10 from stored text. A 2.5 where a
// whole number is needed fails in both, while 3.0 passes.
double JsonValue::AsNumber(Bounds bounds, double largestStored, bool mustBeWhole) const
{
    const double largest = _node->IsStored() ? largestStored : LARGEST_AUTHORED_NUMBER;
    // For an int the extra 1 gives its true minimum, -2147483648. For a float it is lost in
    // rounding, which leaves the lowest float.
    const double min = bounds.min.value_or(_node->IsStored() ? -largest - 1 : -largest);
    const double max = bounds.max.value_or(largest);

    if (_node->json->is_number()) {
        const auto number = _node->json->get<double>();
        const bool fits = _node->IsStored() || (number >= min && number <= max);
        if (fits && (!mustBeWhole || number == std::trunc(number))) {
            // The clamp needs min to be no greater than max, also where only one bound is given
            // and the other is the default.
            return std::clamp(number, min, max);
        }
    }
    FailExpecting(fmt::format("a {}number from {} to {}", mustBeWhole ? "whole " : "", min, max));
}

int JsonValue::AsInt(Bounds bounds) const
{
    return static_cast<int>(AsNumber(bounds, std::numeric_limits<int>::max(), true));
}

float JsonValue::AsFloat(Bounds bounds) const
{
    return static_cast<float>(AsNumber(bounds, std::numeric_limits<float>::max(), false));
}

bool JsonValue::AsBool() const
{
    if (!_node->json->is_boolean()) {
        FailExpecting("true or false");
    }
    return _node->json->get<bool>();
}

std::string JsonValue::AsText() const
{
    if (!_node->json->is_string()) {
        FailExpecting("a text");
    }
    return _node->json->get<std::string>();
}

std::vector<JsonValue> JsonValue::AsList() const
{
    if (!_node->json->is_array()) {
        FailExpecting("a list");
    }
    std::vector<JsonValue> items;
    for (const Json& item : *_node->json) {
        // The size before the push is the item's index, so the third item's place ends in [2].
        items.push_back(JsonValue({_node->document, &item, fmt::format("{}[{}]", _node->place, items.size())}));
    }
    return items;
}

std::size_t JsonValue::AsOneOf(const std::vector<std::string_view>& choices) const
{
    // A value that is not a text counts as no match, so its error lists the choices too. The
    // result is an index into them.
    const auto choice = _node->json->is_string() ? std::ranges::find(choices, AsText()) : choices.end();
    if (choice == choices.end()) {
        FailExpecting(fmt::format("one of {}", fmt::join(choices, ", ")));
    }
    return static_cast<std::size_t>(choice - choices.begin());
}

// A full message reads: levels: waves[2].count: 2.5 is not a whole number from 1 to 10. At the
// root the place is empty and left out.
void JsonValue::Fail(std::string_view problem) const
{
    const std::string place = _node->place.empty() ? "" : _node->place + ": ";
    throw JsonError(fmt::format("{}: {}{}", _node->document->source, place, problem));
}

void JsonValue::FailExpecting(std::string_view expected) const
{
    Fail(fmt::format("{} is not {}", Describe(*_node->json), expected));
}

JsonObject::JsonObject(JsonValue value) : _value(std::move(value))
{
    if (!_value._node->json->is_object()) {
        _value.FailExpecting("an object");
    }
}

std::optional<JsonValue> JsonObject::Find(std::string_view name)
{
    // The name is noted even if the field is absent, so that an optional field counts as known and
    // appears in the list of accepted names.
    if (std::ranges::find(_knownFields, name) == _knownFields.end()) {
        _knownFields.emplace_back(name);
    }

    const JsonValue::Node& node = *_value._node;
    const auto field = node.json->find(name);
    // In authored text a null is returned as a value, and the typed readers then reject it.
    if (field == node.json->end() || (field->is_null() && node.IsStored())) {
        return std::nullopt;
    }
    return JsonValue({node.document, &*field, fmt::format("{}{}{}", node.place, node.place.empty() ? "" : ".", name)});
}

JsonValue JsonObject::Get(std::string_view name)
{
    std::optional<JsonValue> field = Find(name);
    if (!field) {
        Fail(fmt::format("the field \"{}\" is missing", name));
    }
    return std::move(*field);
}

void JsonObject::RejectUnknownFields() const
{
    if (_value._node->IsStored()) {
        return;
    }
    for (const auto& field : _value._node->json->items()) {
        if (std::ranges::find(_knownFields, field.key()) == _knownFields.end()) {
            // The key becomes a JSON string for Describe, so it is quoted, escaped and shortened
            // like any value.
            Fail(fmt::format("the field {} is not one of {}", Describe(field.key()), fmt::join(_knownFields, ", ")));
        }
    }
}

// In this and the overloads below, a failed read throws before the assignment, so the target keeps
// its old value.
void ReadJson(const JsonValue& json, int& value, Bounds bounds)
{
    value = json.AsInt(bounds);
}

void ReadJson(const JsonValue& json, float& value, Bounds bounds)
{
    value = json.AsFloat(bounds);
}

void ReadJson(const JsonValue& json, bool& value)
{
    value = json.AsBool();
}

void ReadJson(const JsonValue& json, std::string& value)
{
    value = json.AsText();
}

} // namespace Games::Scripts
