/*
 * Makes objects by running builders kept in a registry under their keys. Naming a key creates its
 * entry with no builder, and Register fills that same entry in later, so templates taken earlier
 * see it. Both forms of Instantiate end in Build, which holds the object dormant until the builder
 * and the placement have run.
 */
#include "engine/scene/ObjectTemplate.h"

#include "engine/core/Context.h"

#include <map>
#include <stdexcept>

namespace Engine {

struct ObjectTemplate::Entry {
    std::string key;
    Builder builder;
};

struct ObjectTemplate::Registry {
    // A map keeps its entries at fixed addresses, which the templates' pointers rely on as more
    // are added.
    std::map<std::string, Entry, std::less<>> entries;
};

ObjectTemplate::ObjectTemplate(std::string_view key)
    : _entry(&Context::Get<Registry>().entries.try_emplace(std::string(key), Entry{std::string(key), {}}).first->second)
{
}

ObjectTemplate ObjectTemplate::Register(std::string_view key, Builder builder)
{
    const ObjectTemplate registered(key);
    // Registering a key again changes what every template with that key builds from then on.
    registered._entry->builder = std::move(builder);
    return registered;
}

bool ObjectTemplate::IsRegistered(std::string_view key)
{
    const auto& entries = Context::Get<Registry>().entries;
    const auto found = entries.find(key);
    // An entry may exist merely because a template named it, so the builder is checked as well.
    return found != entries.end() && found->second.builder;
}

const std::string& ObjectTemplate::Name() const
{
    if (_entry == nullptr) {
        throw std::logic_error("An empty object template was used");
    }
    return _entry->key;
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent, Keep keep) const
{
    if (keep == Keep::LocalPlacement) {
        return Build(parent, [](SceneObject&) {});
    }
    // Built as a root and attached only afterwards, so the builder's placement is made without the
    // parent.
    return Build(nullptr, [parent](SceneObject& object) { object.SetParent(parent, Keep::WorldPlacement); });
}

SceneObject& ObjectTemplate::Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent) const
{
    // Placed after the builder has run, so these values replace the ones it set.
    return Build(parent, [=](SceneObject& object) {
        object.SetPosition(position);
        object.SetRotation(rotation);
    });
}

SceneObject& ObjectTemplate::Build(SceneObject* parent, const std::function<void(SceneObject&)>& place) const
{
    // Name throws for an empty template, so it must come before the entry is used.
    const std::string& name = Name();
    if (!_entry->builder) {
        throw std::logic_error("There is no object template \"" + name + "\"");
    }
    SceneObject& object = parent != nullptr ? parent->AddChild(name) : SceneObject::Create(name);
    object._isDormant = true;
    object._isActiveInHierarchy = false;
    try {
        _entry->builder(object);
        place(object);
    } catch (...) {
        // Discards the half-built object, which is still dormant, before the error goes on to the
        // caller.
        object.Destroy();
        throw;
    }
    object._isDormant = false;
    object.RefreshActivity();
    return object;
}

} // namespace Engine
