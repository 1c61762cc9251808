// The list of design tables to preload at start-up, and afterwards the source of each by its class name. It is itself
// a data asset, under the resources path "Data/Singleton".
#pragma once

#include "engine/core/TypeName.h"
#include "foundation/assets/AssetReference.h"
#include "foundation/singletons/ResourcesSingleton.h"

#include <map>

namespace Games::Scripts {

class IInitial {
public:
    virtual ~IInitial() = default;

    virtual bool Initialized() const = 0;
    virtual void SetInitialized(bool initialized) = 0;
    virtual void Initialize() = 0;
};

struct DataReferenceInfo {
    // The class that the entry provides, without its namespace.
    std::string typeName;
    DataReference dataRef;
};

class AddressableDataHolder final : public ResourcesSingleton<AddressableDataHolder>, public IInitial {
public:
    std::vector<DataReferenceInfo> dataReferenceInfos;

    // True once every entry's load has completed; a failed one counts too.
    bool Initialized() const override { return _initialized; }
    void SetInitialized(bool initialized) override { _initialized = initialized; }
    // Starts the loads and returns at once.
    void Initialize() override;

    // Why the first load that failed did; empty while none has.
    const std::string& FirstError() const { return _firstError; }

    // Null until the holder is ready, and null with an error line for a class that is not listed or did not load.
    template <class T>
    T* GetData() const
    {
        const auto isT = [](const DataAsset* asset) { return dynamic_cast<const T*>(asset) != nullptr; };
        return static_cast<T*>(GetData(ShortTypeName<T>(), isT));
    }

private:
    using DataLoad = LoadHandle<Handle<DataAsset>>;

    DataAsset* GetData(const std::string& typeName, bool (*isOfType)(const DataAsset*)) const;
    void OnLoadCompleted(const std::string& typeName, const DataLoad& load);
    Routine IEWaitForLoads();

    std::map<std::string, DataLoad> _cacheHandlers;
    std::string _firstError;
    int _initCount = 0;
    bool _initialized = false;
    unsigned _preloadNumber = 0;
};

} // namespace Games::Scripts
