// The bytes of "notifications.bin": the pending list in MessagePack, followed by its SHA-256 so that damage shows.
#pragma once

#include "engine/notifications/Notification.h"

#include <string_view>
#include <vector>

namespace Engine::PendingFile {

struct Contents {
    // Kept so that an id which the game has stored is never given to another notification.
    int lastId = 0;
    std::vector<Notification> pending;
};

std::string Encode(const Contents& contents);
// Throws when the bytes are damaged.
Contents Decode(std::string_view bytes);

} // namespace Engine::PendingFile
