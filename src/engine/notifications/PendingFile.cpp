/*
 * Turns the pending list and the last id into MessagePack bytes with a checksum at the end, and
 * back. Encode and Decode mirror each other, as do ToJson and FromJson, so a key added to one side
 * has to be added to the other. Decode checks the sum before it parses anything.
 */
#include "engine/notifications/PendingFile.h"

#include "engine/storage/Crypto.h"

#include <nlohmann/json.hpp>

namespace Engine::PendingFile {
namespace {

using Json = nlohmann::json;

// A SHA-256 has 32 bytes, which take 64 characters in hexadecimal.
constexpr std::size_t CHECKSUM_SIZE = 64;

// Throws for a notification without an id; those that the manager has queued have one.
Json ToJson(const Notification& notification)
{
    return {
        {"id", notification.id.value()},
        {"title", notification.title},
        {"body", notification.body},
        {"deliveryTime", notification.deliveryTime},
        {"badgeNumber", notification.badgeNumber ? Json(*notification.badgeNumber) : Json()},
        {"reschedule", notification.reschedule},
        {"channelId", notification.channelId},
        {"smallIcon", notification.smallIcon},
        {"largeIcon", notification.largeIcon},
    };
}

Notification FromJson(const Json& json)
{
    // Null stands for no badge, and reading it as an int would throw. A missing key throws too.
    const Json& badge = json.at("badgeNumber");
    return {
        .title = json.at("title"),
        .body = json.at("body"),
        .deliveryTime = json.at("deliveryTime"),
        .badgeNumber = badge.is_null() ? std::nullopt : std::optional(badge.get<int>()),
        .reschedule = json.at("reschedule"),
        .channelId = json.at("channelId"),
        .smallIcon = json.at("smallIcon"),
        .largeIcon = json.at("largeIcon"),
        .id = json.at("id").get<int>(),
    };
}

} // namespace

std::string Encode(const Contents& contents)
{
    Json json{{"lastId", contents.lastId}, {"pending", Json::array()}};
    for (const Notification& notification : contents.pending) {
        json["pending"].push_back(ToJson(notification));
    }
    std::string bytes;
    Json::to_msgpack(json, bytes);
    return bytes + Crypto::Sha256(bytes);
}

Contents Decode(std::string_view bytes)
{
    // Of 100 bytes, 36 are body and 64 checksum. Of 40, the body is empty and the 40 left over
    // cannot equal a full checksum; without the minimum, the subtraction would wrap around.
    const std::string_view body = bytes.substr(0, bytes.size() - std::min(bytes.size(), CHECKSUM_SIZE));
    if (bytes.substr(body.size()) != Crypto::Sha256(body)) {
        throw std::runtime_error("its checksum does not match");
    }
    const Json json = Json::from_msgpack(body);
    Contents contents{.lastId = json.at("lastId")};
    for (const Json& notification : json.at("pending")) {
        contents.pending.push_back(FromJson(notification));
    }
    return contents;
}

} // namespace Engine::PendingFile
