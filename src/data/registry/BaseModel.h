// The base of a plain model object of which there is one: `class Quests final : public BaseModel<Quests>`. A
// `ModelContainer` makes it, and it then lives as long as the application.
#pragma once

#include "engine/core/TypeName.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::Model {

class IExecuteOnStartModel {
public:
    virtual ~IExecuteOnStartModel() = default;
    virtual void Execute() = 0;
};

class ISingletonRegister {
public:
    virtual ~ISingletonRegister() = default;
    virtual void SetInstance(const std::shared_ptr<ISingletonRegister>& instance) = 0;
};

template <class T = void>
class BaseModel;

// Any model, whatever its class.
template <>
class BaseModel<> : public IExecuteOnStartModel, public ISingletonRegister {};

template <class T>
class BaseModel : public BaseModel<> {
public:
    // Null, after an error line, until the model has been made.
    static T* Instance()
    {
        T* instance = Context::Get<Stored>().instance.get();
        if (instance == nullptr) {
            Log::Error("Null instance of " + FullTypeName(typeid(T)) + " - Init on start game");
        }
        return instance;
    }

    // Anything but a T empties the instance.
    void SetInstance(const std::shared_ptr<ISingletonRegister>& instance) override
    {
        Context::Get<Stored>().instance = std::dynamic_pointer_cast<T>(instance);
    }

private:
    struct Stored {
        std::shared_ptr<T> instance;
    };
};

} // namespace Games::Scripts::Model
