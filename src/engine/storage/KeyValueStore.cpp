/*
 * Keeps the whole save in memory, in a store that the context holds, and passes changes on to a
 * SQLite file. A changed value goes both into the full map, which answers reads, and into a
 * smaller map of what the file still lacks. The end of a frame commits that smaller map, unless an
 * earlier failure has set a time to wait for. Opening must come before the first commit that has
 * something to write.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/application/Application.h"
#include "engine/core/Time.h"
#include "engine/storage/StoreFile.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

namespace Engine::KeyValueStore {
namespace {

constexpr const char* FILE_NAME = "store.db";
constexpr double RETRY_SECONDS = 1;

struct Store {
    std::filesystem::path path;
    std::optional<StoreFile> file;
    StoredValues values;
    StoredValues uncommitted;
    // Set from a failed commit until one succeeds.
    std::optional<double> retryTime;
};

// Only damage leads to a second attempt. Other causes, and a failure of the second attempt, go on
// to the caller.
void OpenOrStartAnew(Store& store)
{
    try {
        store.file.emplace(store.path, store.values);
    } catch (const StoreError& error) {
        if (error.cause != StoreError::Cause::Damaged) {
            throw;
        }
        const std::filesystem::path aside = StoreFile::MoveAside(store.path);
        Log::Error(fmt::format("[KeyValueStore] {} cannot be read ({}). It is kept as {}, and a new save is started.",
                               store.path.string(), error.what(), aside.filename().string()));
        store.file.emplace(store.path, store.values);
    }
}

} // namespace

bool HasKey(std::string_view key)
{
    return Context::Get<Store>().values.contains(key);
}

std::string GetString(std::string_view key)
{
    const StoredValues& values = Context::Get<Store>().values;
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string();
}

void SetString(std::string_view key, std::string value)
{
    Store& store = Context::Get<Store>();
    const auto [entry, isNew] = store.values.try_emplace(std::string(key));
    // A new key counts as a change even when its value is empty. The comparison alone would miss
    // that, since the entry just made is empty too.
    if (isNew || entry->second != value) {
        // Copied here before the next line moves it away.
        entry->second = value;
        store.uncommitted[entry->first] = std::move(value);
    }
}

void Open()
{
    Store& store = Context::Get<Store>();
    const std::filesystem::path& folder = Application::Settings().dataFolder;
    store.path = folder / FILE_NAME;
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        throw std::system_error(folderError, "Cannot make the save folder " + folder.string());
    }
    try {
        OpenOrStartAnew(store);
    } catch (const StoreError& error) {
        throw std::runtime_error(
            error.cause == StoreError::Cause::InUse
                ? fmt::format("The game is already running on the save {}. Close it first.", store.path.string())
                : fmt::format("Cannot open the save {}: {}", store.path.string(), error.what()));
    }
}

void EndFrame()
{
    // Without a failure the time to reach is 0. After one at 12.0 seconds, frames leave the file
    // alone until 13.0. Calling Commit directly does not wait.
    if (Time::RealTime() >= Context::Get<Store>().retryTime.value_or(0)) {
        Commit();
    }
}

void Commit()
{
    Store& store = Context::Get<Store>();
    if (store.uncommitted.empty()) {
        return;
    }
    try {
        store.file.value().Write(store.uncommitted);
        // Reached only when the write has succeeded. After a failure the map stays, and later
        // changes join it or replace its older values.
        store.uncommitted.clear();
        if (std::exchange(store.retryTime, std::nullopt)) {
            Log::Info("[KeyValueStore] Saving works again.");
        }
    } catch (const StoreError& error) {
        // The exchange gives back the earlier time, so only the first failure in a row is logged,
        // while each one puts the next attempt off.
        if (!std::exchange(store.retryTime, Time::RealTime() + RETRY_SECONDS)) {
            Log::Error(fmt::format("[KeyValueStore] Cannot save to {} ({}). It will be tried again.",
                                   store.path.string(), error.what()));
        }
    }
}

} // namespace Engine::KeyValueStore
