/*
 * Collects model factories in the context and, when the component is created, runs them in order.
 */
#include "data/registry/ModelContainer.h"

#include <set>

namespace Games::Scripts::Model {

struct ModelContainer::Registry {
    std::set<std::type_index> types;
    std::vector<Factory> factories;
};

void ModelContainer::Register(std::type_index type, Factory make)
{
    Registry& registry = Context::Get<Registry>();
    if (registry.types.insert(type).second) {
        registry.factories.push_back(std::move(make));
    }
}

void ModelContainer::WhenCreated()
{
    for (const Factory& make : Context::Get<Registry>().factories) {
        const std::shared_ptr<BaseModel<>> model = make();
        // The instance is published before Execute, so start-up code can already reach its own
        // model and those made before it.
        model->SetInstance(model);
        model->Execute();
    }
}

} // namespace Games::Scripts::Model
