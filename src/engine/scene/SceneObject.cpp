#include "engine/scene/SceneObject.h"

#include "engine/core/Context.h"
#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace Engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject& SceneObject::Create(std::string name)
{
    return Scenes::Active().AddObject(std::move(name));
}

SceneObject& SceneObject::AddChild(std::string name)
{
    SceneObject& child = _children.Add(std::make_unique<SceneObject>(std::move(name)));
    child._parent = this;
    child._layer = _layer;
    child._isActiveInHierarchy = _isActiveInHierarchy;
    return child;
}

void SceneObject::Destroy()
{
    World::Get().DestroyLater(*this);
}

void SceneObject::SurviveSceneChanges()
{
    World::Get().Survivors().Adopt(Root().Detach());
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_isActiveSelf, active) != active) {
        if (_watcher != nullptr) {
            _watcher->WhenActiveSelfChanged(*this);
        }
        RefreshActivity();
    }
}

namespace {

// Lists for the components whose activity changes, kept for reuse since a busy frame changes thousands. A callback may
// change activity again, so every change that is under way has a list of its own.
struct SpareLists {
    std::vector<std::vector<Component*>> lists;
};

} // namespace

void SceneObject::RefreshActivity()
{
    std::vector<std::vector<Component*>>& spare = Context::Get<SpareLists>().lists;
    std::vector<Component*> changed;
    if (!spare.empty()) {
        changed = std::move(spare.back());
        spare.pop_back();
    }
    CollectActivityChanges(changed);
    RefreshAll(changed);
    changed.clear();
    spare.push_back(std::move(changed));
}

void SceneObject::RefreshAll(const std::vector<Component*>& changed)
{
    for (Component* component : changed) {
        component->Refresh();
    }
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& changed)
{
    const bool isAboveActive = _parent != nullptr ? _parent->_isActiveInHierarchy : _scene->IsAwake();
    const bool isActive = _isActiveSelf && !_isDormant && isAboveActive;
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const auto& component : _components) {
        changed.push_back(component.get());
    }
    for (SceneObject& child : _children) {
        child.CollectActivityChanges(changed);
    }
}

SceneObject& SceneObject::Root()
{
    return _parent != nullptr ? _parent->Root() : *this;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const
{
    for (SceneObject& child : _children) {
        if (SceneObject* found = child._name == name ? &child : child.FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

ChildList& SceneObject::Siblings() const
{
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    std::unique_ptr<SceneObject> self = Siblings().Take(*this);
    _parent = nullptr;
    _scene = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep)
{
    if (parent == _parent) {
        return;
    }
    if (parent != nullptr && parent->IsWithin(*this)) {
        throw std::logic_error("\"" + _name + "\" cannot be put under itself");
    }
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    if (parent != nullptr) {
        parent->_children.Add(Detach());
        _parent = parent;
    } else {
        Scene& scene = *Root()._scene;
        scene.Adopt(Detach());
    }
    InvalidatePlacement();

    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 inherited = parent != nullptr ? parent->WorldScale() : Vector3(1);
        for (int axis = 0; axis < 3; ++axis) {
            _localScale[axis] = inherited[axis] != 0 ? scale[axis] / inherited[axis] : _localScale[axis];
        }
        InvalidatePlacement();
    }
    // NOLINTNEXTLINE(modernize-loop-convert): a component may add others, which grows the list.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->WhenParentChanged();
    }
    RefreshActivity();
}

int SceneObject::SiblingIndex() const
{
    return Siblings().IndexOf(*this);
}

void SceneObject::SetSiblingIndex(int index)
{
    Siblings().Move(*this, index);
}

void SceneObject::SetAsLastSibling()
{
    ChildList& siblings = Siblings();
    siblings.Add(siblings.Take(*this));
}

void SceneObject::ForEachInTree(const std::function<void(SceneObject&)>& visit, Search search)
{
    visit(*this);
    // By index, since a visit may add children.
    for (int i = 0; i < _children.Count(); ++i) {
        SceneObject& child = _children.At(i);
        if (search == Search::IncludeInactive || child._isActiveSelf) {
            child.ForEachInTree(visit, search);
        }
    }
}

void SceneObject::SetLocalPosition(Vector3 position)
{
    _localPosition = position;
    InvalidatePlacement();
}

void SceneObject::SetLocalRotation(Quaternion rotation)
{
    _localRotation = rotation;
    InvalidatePlacement();
}

void SceneObject::SetLocalScale(Vector3 scale)
{
    _localScale = scale;
    InvalidatePlacement();
}

// Whatever lies under a stale object is stale already, which keeps repeated moves cheap.
void SceneObject::InvalidatePlacement()
{
    if (!std::exchange(_isPlacementStale, true)) {
        for (SceneObject& child : _children) {
            child.InvalidatePlacement();
        }
    }
}

const Affine& SceneObject::LocalToWorld() const
{
    if (std::exchange(_isPlacementStale, false)) {
        const Affine local = Affine::Compose(_localPosition, _localRotation, _localScale);
        _localToWorld = _parent != nullptr ? _parent->LocalToWorld() * local : local;
    }
    return _localToWorld;
}

Quaternion SceneObject::Rotation() const
{
    return _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation;
}

Vector3 SceneObject::WorldScale() const
{
    return _parent != nullptr ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vector3 position)
{
    SetLocalPosition(_parent != nullptr ? _parent->LocalToWorld().InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation)
{
    SetLocalRotation(_parent != nullptr ? _parent->Rotation().Inverse() * rotation : rotation);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added.WhenAttached();
    added.Refresh();
    return added;
}

void SceneObject::ThrowMissing(const std::type_info& type) const
{
    throw std::logic_error("\"" + _name + "\" has no " + ShortTypeName(type));
}

} // namespace Engine
