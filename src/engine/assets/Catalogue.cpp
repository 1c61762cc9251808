/*
 * Parses the catalogue and checks each field before copying it out. ReadCatalogue walks the list
 * and ReadBundle reads one entry; both go through Member, which pairs a field with one of the
 * predicates and throws with the field's full place when it does not hold. The first bad field
 * ends the whole read, so callers get a complete list or an exception.
 */
#include "engine/assets/Catalogue.h"

#include "engine/assets/Assets.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr std::size_t SHA256_DIGITS = 64;
// A download is held in memory until it has been checked.
constexpr std::uint64_t MAX_BUNDLE_SIZE = 1U << 30U;

bool IsList(const Json& value)
{
    return value.is_array();
}

bool IsText(const Json& value)
{
    return value.is_string();
}

bool IsListOfTexts(const Json& value)
{
    return value.is_array() && std::all_of(value.begin(), value.end(), IsText);
}

bool IsBundleName(const Json& value)
{
    // The name is later joined to the content and cache folders, so it must not lead out of them.
    return value.is_string() && Files::StaysInside(value.get<std::string>());
}

bool IsSize(const Json& value)
{
    // The type test comes first and already rules out negative numbers and fractions: 812 passes,
    // while 0, -1 and 8.5 do not.
    return value.is_number_unsigned() && value > 0 && value <= MAX_BUNDLE_SIZE;
}

bool IsChecksum(const Json& value)
{
    // A value that is not text is treated as empty and fails the length test. Downloads compares
    // checksums as plain text, so only one spelling of the digits is accepted.
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    return text.size() == SHA256_DIGITS && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The reference points into `object`, which has to outlive it. An entry that is not a JSON object
// contains no members and fails here too, with a message such as "content/data/catalogue.json:
// bundles[2].name: expected a path inside the content folder".
const Json& Member(const Json& object, const std::string& place, const char* name, bool (*isValid)(const Json&),
                   const char* expected)
{
    if (!object.contains(name) || !isValid(object[name])) {
        throw std::runtime_error(fmt::format("{}{}: expected {}", place, name, expected));
    }
    return object[name];
}

std::optional<RemoteBundle> ReadBundle(const Json& entry, const std::string& place)
{
    RemoteBundle bundle;
    Member(entry, place, "name", IsBundleName, "a path inside the content folder").get_to(bundle.name);
    Member(entry, place, "keys", IsListOfTexts, "a list of asset keys").get_to(bundle.keys);
    // A bundle that ships with the game has had its name and keys checked by now, but yields
    // nothing to download.
    if (!entry.contains("remote")) {
        return std::nullopt;
    }
    const Json& remote = entry["remote"];
    const std::string remotePlace = place + "remote.";
    Member(remote, remotePlace, "url", IsText, "an http or https address").get_to(bundle.url);
    Member(remote, remotePlace, "size", IsSize, "a number of bytes from 1 to 2^30").get_to(bundle.size);
    Member(remote, remotePlace, "sha256", IsChecksum, "64 lower-case hexadecimal digits").get_to(bundle.sha256);
    return bundle;
}

} // namespace

std::vector<RemoteBundle> ReadCatalogue(const DataFile& file)
{
    Json catalogue;
    try {
        catalogue = Json::parse(file.text);
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.name, error.what()));
    }
    const Json& entries = Member(catalogue, file.name + ": ", "bundles", IsList, "a list of bundles");

    std::vector<RemoteBundle> bundles;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (auto bundle = ReadBundle(entries[index], fmt::format("{}: bundles[{}].", file.name, index))) {
            bundles.push_back(std::move(*bundle));
        }
    }
    return bundles;
}

} // namespace Engine
