// The base of a data asset of which there is one under the resources path "Data/Singleton". The loader owns it.
#pragma once

#include "engine/assets/Resources.h"
#include "foundation/Prelude.h"

namespace Games::Scripts {

constexpr std::string_view SINGLETON_RESOURCES_PATH = "Data/Singleton";

template <class T>
class ResourcesSingleton : public DataAsset {
public:
    // Null when none has been registered there.
    static T* Instance()
    {
        Handle<T>& instance = Context::Get<Stored>().instance;
        if (!instance) {
            instance = Resources::Load<T>(SINGLETON_RESOURCES_PATH);
        }
        return instance.Get();
    }

private:
    struct Stored {
        Handle<T> instance;
    };
};

} // namespace Games::Scripts
