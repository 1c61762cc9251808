// Object templates: builder functions, registered under asset keys, from which objects are made. A template value is
// a cheap reference by key; it may be taken before the builder is registered.
#pragma once

#include "engine/scene/SceneObject.h"

#include <compare>

namespace Engine {

class ObjectTemplate {
public:
    // Fills in a new root object. Nothing under it is active, and no callback runs, until the builder returns.
    using Builder = std::function<void(SceneObject&)>;

    ObjectTemplate() = default;
    explicit ObjectTemplate(std::string_view key);

    static ObjectTemplate Register(std::string_view key, Builder builder);
    static bool IsRegistered(std::string_view key);

    explicit operator bool() const { return _entry != nullptr; }
    auto operator<=>(const ObjectTemplate&) const = default;

    // The key, which is also the name of the objects made from it.
    const std::string& Name() const;

    // With `Keep::WorldPlacement` the builder's placement counts in the world, rather than under the parent.
    SceneObject& Instantiate(SceneObject* parent = nullptr, Keep keep = Keep::LocalPlacement) const;
    SceneObject& Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) const;

private:
    struct Entry;
    struct Registry;

    SceneObject& Build(SceneObject* parent, const std::function<void(SceneObject&)>& place) const;

    Entry* _entry = nullptr;
};

// A template whose root carries a T.
template <class T>
class Template final : public ObjectTemplate {
public:
    Template() = default;

    explicit Template(std::string_view key) : ObjectTemplate(key) {}

    Template(ObjectTemplate untyped) : ObjectTemplate(untyped) {}

    T& InstantiateComponent(SceneObject* parent = nullptr) const { return Instantiate(parent).template Get<T>(); }
};

} // namespace Engine
