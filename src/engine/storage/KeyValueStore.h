// The key-value store that holds the save: `store.db` in the data folder. Reads and writes go to memory; what a frame
// wrote reaches the disk at its end, all of it or none, so that a purchase or a reward is never half saved.
#pragma once

#include <string>
#include <string_view>

namespace Engine::KeyValueStore {

bool HasKey(std::string_view key);
// The empty text when there is no value.
std::string GetString(std::string_view key);
void SetString(std::string_view key, std::string value);

// For the application. Opening throws, with a message for the player, when another copy of the game holds the save or
// none can be made. A save that cannot be read is moved aside and a new one started.
void Open();
// A commit that fails is logged, and its values are kept for a later one.
void EndFrame();
void Commit();

} // namespace Engine::KeyValueStore
