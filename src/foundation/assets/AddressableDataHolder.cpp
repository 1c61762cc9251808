/*
 * Preloads the listed assets and then serves them by type name. Initialize starts a load for each
 * entry and a routine that waits until as many loads have finished as the list has entries.
 * Lookups return null until that routine has marked the holder ready.
 */
#include "foundation/assets/AddressableDataHolder.h"

#include "foundation/time/Executors.h"

#include <fmt/format.h>

namespace Games::Scripts {

void AddressableDataHolder::Initialize()
{
    _initialized = false;
    _initCount = 0;
    _cacheHandlers.clear();
    _firstError.clear();
    Executors::RunCoroutineWithoutReturn(IEWaitForLoads());

    // Loads of an earlier preload that are still running must not count towards this one.
    const unsigned preload = ++_preloadNumber;
    for (const DataReferenceInfo& info : dataReferenceInfos) {
        info.dataRef.LoadAssetAsync().OnCompleted(this,
                                                  [this, preload, typeName = info.typeName](const DataLoad& load) {
                                                      if (preload == _preloadNumber) {
                                                          OnLoadCompleted(typeName, load);
                                                      }
                                                  });
    }
}

DataAsset* AddressableDataHolder::GetData(const std::string& typeName, bool (*isOfType)(const DataAsset*)) const
{
    if (!_initialized) {
        return nullptr;
    }
    const auto cached = _cacheHandlers.find(typeName);
    if (cached == _cacheHandlers.end()) {
        Log::Error(fmt::format("[AddressableDataHolder] Missing cached handle for '{}'. "
                               "Fill in the holder's entry list and build the asset catalogue.",
                               typeName));
        return nullptr;
    }
    const DataLoad& load = cached->second;
    DataAsset* asset = load.Result().Get();
    // The type test also catches null, since a dynamic_cast of null gives null; a load without a
    // result and an asset of another class both end here.
    if (!isOfType(asset)) {
        Log::Error(fmt::format("[AddressableDataHolder] Loaded asset is null for '{}'. Status={}, Exception={}",
                               typeName, ToString(load.Status()), load.Error()));
        return nullptr;
    }
    return asset;
}

void AddressableDataHolder::OnLoadCompleted(const std::string& typeName, const DataLoad& load)
{
    ++_initCount;
    if (!load.HasSucceeded()) {
        Log::Error(fmt::format("[AddressableDataHolder] Load failed for typeName='{}'. Exception: {}", typeName,
                               load.Error()));
        if (_firstError.empty()) {
            _firstError = load.Error();
        }
    }
    // Failed loads are kept too, so that a lookup can report their status and error. Two entries
    // with one name share a slot, and the later to finish stays.
    _cacheHandlers[typeName] = load;
}

Routine AddressableDataHolder::IEWaitForLoads()
{
    // Compares with the list as it is now, so its length must not change during a preload. With an
    // empty list the condition holds from the start, as 0 equals 0.
    co_await Until([this] { return _initCount == std::ssize(dataReferenceInfos); });
    _initialized = true;
}

} // namespace Games::Scripts
