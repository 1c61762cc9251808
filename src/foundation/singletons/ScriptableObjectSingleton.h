// The bases of the design tables, which the data-asset holder preloads at start-up and the loader owns.
// A table is handed out by handle, so that using one whose file failed to load ends a callback rather than the game.
#pragma once

#include "foundation/assets/AddressableDataHolder.h"

namespace Games::Scripts {

template <class T>
Handle<T> PreloadedData()
{
    AddressableDataHolder* holder = AddressableDataHolder::Instance();
    return holder != nullptr ? Handle<T>(holder->GetData<T>()) : Handle<T>();
}

template <class T>
class ScriptableObjectSingleton : public DataAsset {
public:
    // Empty until the preload has finished, and for good when this table's load has failed.
    static const Handle<T>& Instance()
    {
        Handle<T>& instance = Context::Get<Stored>().instance;
        if (!instance) {
            instance = PreloadedData<T>();
        }
        return instance;
    }

private:
    struct Stored {
        Handle<T> instance;
    };
};

template <class T>
class AddressScriptableSingleton : public DataAsset {
public:
    // Asks the holder only once, so a first call before the preload has finished leaves it empty for good.
    static const Handle<T>& GetInstance() { return Context::Get<Stored>().instance; }

private:
    struct Stored {
        Handle<T> instance = PreloadedData<T>();
    };
};

} // namespace Games::Scripts
