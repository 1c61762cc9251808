/*
 * Changes a text in place and returns a description of the change, with every choice drawn from
 * Chance, so that a seed repeats its damage. Bytes works on any content that is not empty, and
 * Number falls back on it when a text has no numbers. JsonType and JsonShape parse the text first,
 * so it must be valid JSON, and they write the whole of it back without its old layout.
 */
#include "soak/Damage.h"

#include "soak/Chance.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace Soak::Damage {
namespace {

using Json = nlohmann::ordered_json;
using Place = Json::json_pointer;

// Kept as text, to be written just as they stand. Zero is listed twice and so comes up in 2 of 14
// draws. Some lie at or beyond the limits of 32-bit integers, and 1e308 fits a double but not a
// float.
constexpr std::array EXTREME_NUMBERS{"0",    "0",       "-1",         "0.5",         "1e-30",
                                     "99",   "1000000", "2000000000", "-2147483648", "2147483647",
                                     "1e38", "1e308",   "-1e308",     "4294967296"};
// Most binary files keep what matters most at their start.
constexpr std::size_t HEADER_SIZE = 4096;
constexpr std::size_t LONGEST_STRETCH = 64;

// Files each value under its path without the list indices: /rows/0/cost and /rows/7/cost both go
// under /rows/cost. Objects, lists and the root are places too.
void CollectPlaces(const Json& value, const Place& place, std::map<std::string, std::vector<Place>>& places)
{
    static const std::regex index("/[0-9]+");
    places[std::regex_replace(place.to_string(), index, "")].push_back(place);
    if (value.is_structured()) {
        for (const auto& item : value.items()) {
            CollectPlaces(item.value(), place / item.key(), places);
        }
    }
}

// Every field is as likely as the next, however many rows have it.
Place AnyPlace(const Json& root, Chance& chance)
{
    std::map<std::string, std::vector<Place>> places;
    CollectPlaces(root, Place(), places);
    return chance.AnyOf(chance.AnyOf(places).second);
}

// One time in three the offset lies within a reach from the start, of 64 to 4096 bytes. Half of
// the reaches are at most 64 * 8 = 512, which favours the first bytes further.
std::size_t AnyOffset(const std::string& bytes, Chance& chance)
{
    const auto reach = static_cast<std::size_t>(chance.Across(LONGEST_STRETCH, HEADER_SIZE));
    return chance.Below(chance.OneIn(3) ? std::min(bytes.size(), reach) : bytes.size());
}

} // namespace

std::string Bytes(std::string& bytes, Chance& chance)
{
    const std::size_t offset = AnyOffset(bytes, chance);
    if (chance.OneIn(3)) {
        // The offset lies below the size, so at least one byte is lost; offset 0 leaves nothing.
        bytes.resize(offset);
        return fmt::format("cut at byte {}", offset);
    }
    const auto flip = [&](std::size_t at) { bytes[at] = static_cast<char>(bytes[at] ^ (1 << chance.Between(0, 7))); };
    if (!chance.OneIn(3)) {
        flip(offset);
        // Always even, which makes the number of flips odd with the first one. Flips of the same
        // bit cancel in pairs, so at least one bit stays changed.
        const int more = chance.OneIn(2) ? 0 : 2 * chance.Between(1, 10);
        for (int count = 0; count < more; ++count) {
            flip(AnyOffset(bytes, chance));
        }
        return fmt::format("a bit flipped in byte {}, and {} more", offset, more);
    }
    const std::string before = bytes;
    const bool isNoise = chance.OneIn(2);
    for (std::size_t at = offset; at < std::min(bytes.size(), offset + LONGEST_STRETCH); ++at) {
        bytes[at] = static_cast<char>(isNoise ? chance.Between(0, 255) : 0);
    }
    // Zeroes written over zeroes change nothing, and the damage is then drawn anew.
    return bytes != before ? fmt::format("overwritten from byte {}", offset) : Bytes(bytes, chance);
}

std::string Number(std::string& text, Chance& chance)
{
    // By the word before them, so that a field is as likely as the next.
    static const std::regex pattern(R"re(([A-Za-z]*)"?:? *(-?\b[0-9]+(\.[0-9]+)?))re");
    // In `"cost": 12` the word is cost and the number 12. Numbers with no word before them share
    // the empty key. The 2 of `hero2` is no match, as no word begins there.
    std::map<std::string, std::vector<std::pair<std::size_t, std::size_t>>> numbers;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        numbers[match->str(1)].emplace_back(match->position(2), match->length(2));
    }
    if (numbers.empty()) {
        return Bytes(text, chance);
    }
    const auto& [field, places] = chance.AnyOf(numbers);
    const auto [offset, length] = chance.AnyOf(places);
    const std::string_view extreme = chance.AnyOf(EXTREME_NUMBERS);
    // Putting in the number that is already there would change nothing, so another draw is made.
    if (text.substr(offset, length) == extreme) {
        return Number(text, chance);
    }
    text.replace(offset, length, extreme);
    return fmt::format("{} at byte {} set to {}", field, offset, extreme);
}

std::string JsonType(std::string& text, Chance& chance)
{
    Json root = Json::parse(text);
    const Place place = AnyPlace(root, chance);
    std::vector<Json> others{"text", 7, true, Json::array({1}), Json::object({{"a", 1}})};
    // Whole and broken numbers have the same type name, so a 7 never replaces a number. A null
    // keeps all five candidates.
    std::erase_if(others,
                  [&](const Json& other) { return std::string_view(other.type_name()) == root[place].type_name(); });
    root[place] = chance.AnyOf(others);
    text = root.dump();
    return fmt::format("{} set to {}", place.to_string(), root[place].dump());
}

std::string JsonShape(std::string& text, Chance& chance)
{
    Json root = Json::parse(text);
    const Place place = AnyPlace(root, chance);
    Json& value = root[place];
    const char* deed = "removed";
    // Switches are always turned over, never removed. A filled list is repeated into half of the
    // time, emptied a quarter and removed a quarter. The root has no parent to be removed from, so
    // it is emptied instead.
    if (value.is_boolean()) {
        value = !value.get<bool>();
        deed = "turned over";
    } else if (value.is_array() && !value.empty() && chance.OneIn(2)) {
        value.push_back(Json(chance.AnyOf(value)));
        deed = "given a repeated entry";
    } else if (place.empty() || (value.is_structured() && !value.empty() && chance.OneIn(2))) {
        value.clear();
        deed = "emptied";
    } else if (Json& parent = root[place.parent_pointer()]; parent.is_array()) {
        // The last part of /rows/3 is an index written as text, and the entries behind it move up.
        parent.erase(std::stoul(place.back()));
    } else {
        parent.erase(place.back());
    }
    text = root.dump();
    return fmt::format("{} {}", place.to_string(), deed);
}

} // namespace Soak::Damage
