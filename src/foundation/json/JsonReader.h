// Reads JSON into plain records and checks it on the way. An error says where, what, and what would do:
//
//     content/data/heroes.json: heroDices[2].weaponData[0].baseCost: -5 is not a whole number from 0 to 1000000
//
// A record takes part through a method `void Read(JsonObject&)`, an enumeration through a function `MembersOf` beside
// it, and any other type through an overload of `ReadJson`.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Games::Scripts {

class JsonError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonKind {
    // Written by a designer: an unknown or repeated field, or a number out of bounds, is an error.
    Authored,
    // Written by some build of the game: unknown fields and nulls are passed over, and numbers saturate.
    Stored,
};

// No authored number is sensibly larger, and sums and products of such numbers are still far from infinite.
constexpr double LARGEST_AUTHORED_NUMBER = 1e6;

// An end that is not given is the largest authored number, or for stored values the largest that the type holds.
struct Bounds {
    std::optional<double> min;
    std::optional<double> max;
};

constexpr Bounds Between(double min, double max)
{
    return {min, max};
}

constexpr Bounds AtLeast(double min)
{
    return {min, std::nullopt};
}

// One value of a parsed text, which it keeps alive. Every `As` throws a `JsonError` for a value of another kind.
class JsonValue final {
public:
    // `source` names the text in errors.
    static JsonValue Parse(std::string_view text, std::string source, JsonKind kind);

    int AsInt(Bounds bounds = {}) const;
    float AsFloat(Bounds bounds = {}) const;
    bool AsBool() const;
    std::string AsText() const;
    std::vector<JsonValue> AsList() const;
    // The position of this text among the choices.
    std::size_t AsOneOf(const std::vector<std::string_view>& choices) const;

    // Reports "<source>: <place>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;
    // Reports "<source>: <place>: <this value> is not <expected>".
    [[noreturn]] void FailExpecting(std::string_view expected) const;

private:
    friend class JsonObject;
    struct Node;

    explicit JsonValue(Node node);
    double AsNumber(Bounds bounds, double largestStored, bool mustBeWhole) const;

    std::shared_ptr<const Node> _node;
};

// The fields of one JSON object. It notes which have been asked for, and so knows the ones that nobody wants.
class JsonObject final {
public:
    explicit JsonObject(JsonValue value);

    // A field that is left out keeps its value. The bounds of a list apply to each of its numbers.
    template <class T, class... Limits>
    void Read(std::string_view name, T& field, Limits... bounds)
    {
        if (const std::optional<JsonValue> value = Find(name)) {
            ReadJson(*value, field, bounds...);
        }
    }

    template <class T, class... Limits>
    void Require(std::string_view name, T& field, Limits... bounds)
    {
        ReadJson(Get(name), field, bounds...);
    }

    std::optional<JsonValue> Find(std::string_view name);
    JsonValue Get(std::string_view name);

    // Called for a record after its `Read`.
    void RejectUnknownFields() const;

    [[noreturn]] void Fail(std::string_view problem) const { _value.Fail(problem); }

private:
    JsonValue _value;
    std::vector<std::string> _knownFields;
};

template <class Enum>
struct EnumMember {
    std::string_view name;
    Enum value;
};

void ReadJson(const JsonValue& json, int& value, Bounds bounds = {});
void ReadJson(const JsonValue& json, float& value, Bounds bounds = {});
void ReadJson(const JsonValue& json, bool& value);
void ReadJson(const JsonValue& json, std::string& value);

template <class Enum>
    requires std::is_enum_v<Enum>
void ReadJson(const JsonValue& json, Enum& value)
{
    const auto members = MembersOf(Enum{});
    std::vector<std::string_view> names;
    names.reserve(members.size());
    for (const EnumMember<Enum>& member : members) {
        names.push_back(member.name);
    }
    value = members[json.AsOneOf(names)].value;
}

template <class Record>
    requires requires(Record record, JsonObject fields) { record.Read(fields); }
void ReadJson(const JsonValue& json, Record& record)
{
    JsonObject fields(json);
    record.Read(fields);
    fields.RejectUnknownFields();
}

template <class T, class... Limits>
void ReadJson(const JsonValue& json, std::vector<T>& list, Limits... bounds)
{
    list.clear();
    for (const JsonValue& item : json.AsList()) {
        ReadJson(item, list.emplace_back(), bounds...);
    }
}

} // namespace Games::Scripts
