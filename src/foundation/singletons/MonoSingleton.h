// The base of a scene manager. Its scene owns it; `Instance` finds it there, or makes one when no scene has it.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "foundation/Prelude.h"

namespace Games::Scripts {

template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance()
    {
        T* known = KnownInstance();
        return known != nullptr ? *known : FindOrCreate();
    }

    // The manager that `Instance` last gave, if it still lives. For code that runs while a scene is being torn down,
    // which must not make a new one.
    static T* KnownInstance() { return Context::Get<Stored>().instance.Get(); }

private:
    struct Stored {
        Handle<T> instance;
    };

    static T& FindOrCreate()
    {
        const std::string name = ShortTypeName<T>();
        Log::Info("Dont has InstanceOf " + name + " class");

        T* manager = Scenes::FindComponent<T>(Search::IncludeInactive);
        if (manager == nullptr) {
            manager = &SceneObject::Create(name + " Singleton").Add<T>();
        }
        Context::Get<Stored>().instance = manager;
        return *manager;
    }
};

} // namespace Games::Scripts
