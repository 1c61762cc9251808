// When it is created in a scene, makes one instance of every registered model class and runs its start-up operation.
#pragma once

#include "data/registry/BaseModel.h"

#include <typeindex>

namespace Games::Scripts::Model {

class ModelContainer final : public Component {
public:
    // To be called before the container's scene loads. Models are made in the order of their first registration.
    template <std::derived_from<BaseModel<>> T>
    static void Register()
    {
        Register(typeid(T), [] { return std::make_shared<T>(); });
    }

private:
    using Factory = std::function<std::shared_ptr<BaseModel<>>()>;
    struct Registry;

    static void Register(std::type_index type, Factory make);
    void WhenCreated() override;
};

} // namespace Games::Scripts::Model
