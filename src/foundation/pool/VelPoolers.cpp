/*
 * Hands out a template's inactive clones again, and makes a new one when none is free. TakeFree
 * picks a clone but leaves it marked free; activating it marks it taken, through
 * WhenActiveSelfChanged, and switching it off marks it free again. Enrol gives each new clone its
 * place and sets the watcher that these reports depend on. WhenEnding only notes that a clone was
 * destroyed; the next TakeFree for that template sweeps out the entries.
 */
#include "foundation/pool/VelPoolers.h"

#include "foundation/helpers/GameExtension.h"

#include <utility>

namespace Games::Scripts {

SceneObject& VelPoolers::Spawn(ObjectTemplate prefab, SceneObject* parent, bool worldPositionStays)
{
    SceneObject* reused = TakeFree(prefab);
    if (reused != nullptr) {
        reused->SetParent(ParentOrHolder(parent, prefab));
    }

    SceneObject& clone = reused != nullptr ? *reused : MakeClone(prefab, parent, worldPositionStays);
    // This covers new clones too, so under a parent worldPositionStays does not decide the final
    // position. A reused clone is placed before it is activated, so code that runs on enabling
    // sees the new place.
    if (parent != nullptr) {
        clone.SetLocalPosition(Vector3(0));
    }
    if (reused != nullptr) {
        clone.SetActive(true);
    }
    return clone;
}

SceneObject& VelPoolers::Spawn(ObjectTemplate prefab, Vector3 position, Quaternion rotation, SceneObject* parent)
{
    SceneObject* clone = TakeFree(prefab);
    if (clone == nullptr) {
        return Enrol(prefab, prefab.Instantiate(position, rotation, ParentOrHolder(parent, prefab)));
    }

    clone->SetParent(ParentOrHolder(parent, prefab));
    clone->SetPosition(position);
    clone->SetRotation(rotation);
    clone->SetActive(true);
    return *clone;
}

SceneObject& VelPoolers::SpawnForComponent(ObjectTemplate prefab, SceneObject* parent, bool worldPositionStays)
{
    SceneObject* clone = TakeFree(prefab);
    if (clone == nullptr) {
        return MakeClone(prefab, parent, worldPositionStays);
    }

    clone->SetParent(parent);
    clone->SetActive(true);
    if (parent != nullptr) {
        clone->SetPosition(Vector3(0));
        clone->SetRotation({});
    }
    return *clone;
}

void VelPoolers::DeSpawn(SceneObject& clone)
{
    // An object without a template key is only switched off. A clone moves first, so it already
    // stands under its holder when switching it off marks it free.
    if (const ObjectTemplate prefab = GetKeyFromClone(clone)) {
        clone.SetParent(&HolderOf(prefab));
    }
    clone.SetActive(false);
}

void VelPoolers::DeSpawn(SceneObject& clone, float timeDelay)
{
    if (timeDelay <= 0) {
        DeSpawn(clone);
        return;
    }
    // The handle lets the timer pass over a clone that was destroyed in the meantime.
    GameExtension::TimeOut(timeDelay, [waiting = Handle<SceneObject>(clone)] {
        if (waiting) {
            Instance().DeSpawn(*waiting);
        }
    });
}

void VelPoolers::DeSpawn(const Component& clone)
{
    clone.Object().SetActive(false);
    DeSpawn(clone.Object());
}

void VelPoolers::DeSpawn(const Component& clone, float timeDelay)
{
    GameExtension::TimeOut(timeDelay, [waiting = Handle<const Component>(clone)] {
        if (waiting) {
            Instance().DeSpawn(*waiting);
        }
    });
}

void VelPoolers::DeSpawnAll(ObjectTemplate prefab)
{
    // Without this check, HolderOf would make a holder for a template that has no clones.
    if (_gameObjectPools.contains(prefab)) {
        PutAllAway(prefab, HolderOf(prefab));
    }
}

void VelPoolers::DestroyObject(SceneObject& clone)
{
    // Forget also removes the watcher, so the destruction that follows is not reported to
    // WhenEnding.
    if (Forget(clone)) {
        clone.Destroy();
    }
}

void VelPoolers::DestroyObject(Component& clone)
{
    if (Forget(clone.Object())) {
        clone.Destroy();
    }
}

void VelPoolers::CleanNullEntries(ObjectTemplate currentKey)
{
    const auto pool = _gameObjectPools.find(currentKey);
    if (pool == _gameObjectPools.end()) {
        return;
    }
    if (std::erase_if(pool->second, [](const Handle<SceneObject>& clone) { return !clone; }) > 0) {
        // The sweep spans the origins of all templates. WhenEnding has already marked such clones
        // taken, so TakeFree does not look them up.
        std::erase_if(_origins, [](const auto& entry) { return entry.second.clone.HasEnded(); });
    }
    if (pool->second.empty()) {
        _gameObjectPools.erase(pool);
    }
}

ObjectTemplate VelPoolers::GetKeyFromClone(const SceneObject& clone) const
{
    const Origin* origin = FindOrigin(clone);
    return origin != nullptr ? origin->prefab : ObjectTemplate();
}

unsigned VelPoolers::ReuseCount(const SceneObject& clone) const
{
    const Origin* origin = FindOrigin(clone);
    return origin != nullptr ? origin->reuseCount : 0;
}

const VelPoolers::Origin* VelPoolers::FindOrigin(const SceneObject& clone) const
{
    const auto found = _origins.find(&clone);
    // An ended clone's entry stays until a sweep, so the address alone could match a newer object.
    return found != _origins.end() && found->second.clone == clone.Life() ? &found->second : nullptr;
}

SceneObject& VelPoolers::HolderOf(ObjectTemplate prefab)
{
    Handle<SceneObject>& holder = _parentPools[prefab];
    // The handle is empty on the first request and again if the holder was destroyed; either way a
    // new one is made.
    if (!holder) {
        holder = SceneObject::Create(prefab.Name() + std::string(SUFFIX));
        holder->SetParent(&Object());
    }
    return *holder;
}

SceneObject* VelPoolers::ParentOrHolder(SceneObject* parent, ObjectTemplate prefab)
{
    SceneObject& holder = HolderOf(prefab);
    return parent != nullptr ? parent : &holder;
}

SceneObject* VelPoolers::TakeFree(ObjectTemplate prefab)
{
    const auto free = _free.find(prefab);
    if (free == _free.end()) {
        return nullptr;
    }
    if (std::exchange(free->second.hasLost, false)) {
        CleanNullEntries(prefab);
    }
    SceneObject* clone = free->second.First();
    if (clone != nullptr) {
        // The count rises before the caller activates the clone, so a PooledUse kept from an
        // earlier use does not match again: it is 0 in the first use and 1 after one reuse.
        ++_origins.at(clone).reuseCount;
    }
    return clone;
}

SceneObject& VelPoolers::MakeClone(ObjectTemplate prefab, SceneObject* parent, bool worldPositionStays)
{
    const Keep keep = worldPositionStays ? Keep::WorldPlacement : Keep::LocalPlacement;
    return Enrol(prefab, prefab.Instantiate(ParentOrHolder(parent, prefab), keep));
}

SceneObject& VelPoolers::Enrol(ObjectTemplate prefab, SceneObject& clone)
{
    _gameObjectPools[prefab].emplace_back(clone);
    FreeClones& free = _free[prefab];
    const std::size_t place = free.NewPlace();
    // Assigning overwrites any entry left by an ended clone at the same address. The pointer to
    // the free list stays valid as templates are added, since map elements do not move.
    _origins[&clone] = {clone.Life(), prefab, 0, &free, place};
    clone.SetWatcher(this);
    // The watcher was set after the clone was made, so it heard nothing of the initial state. A
    // clone that starts inactive is marked free here by hand.
    if (!clone.IsActiveSelf()) {
        free.MarkFree(place, clone);
    }
    return clone;
}

void VelPoolers::WhenActiveSelfChanged(SceneObject& clone)
{
    if (const Origin* origin = FindOrigin(clone)) {
        // This also hears of clones switched off directly, so they become free without a call to
        // DeSpawn.
        if (clone.IsActiveSelf()) {
            origin->free->MarkTaken(origin->place);
        } else {
            origin->free->MarkFree(origin->place, clone);
        }
    }
}

void VelPoolers::WhenEnding(SceneObject& clone)
{
    if (const Origin* origin = FindOrigin(clone)) {
        origin->free->MarkTaken(origin->place);
        origin->free->hasLost = true;
    }
}

VelPoolers::~VelPoolers()
{
    for (const auto& [prefab, clones] : _gameObjectPools) {
        for (const Handle<SceneObject>& clone : clones) {
            if (clone) {
                // Clones under other parents can outlive the registry and would otherwise report
                // to a destroyed watcher.
                clone->SetWatcher(nullptr);
            }
        }
    }
}

bool VelPoolers::Forget(SceneObject& clone)
{
    const ObjectTemplate prefab = GetKeyFromClone(clone);
    if (!prefab) {
        return false;
    }
    std::erase(_gameObjectPools.at(prefab), Handle<SceneObject>(clone));
    // This refers into _origins, so the place has to be marked taken before the entry is erased.
    const Origin& origin = _origins.at(&clone);
    origin.free->MarkTaken(origin.place);
    _origins.erase(&clone);
    clone.SetWatcher(nullptr);
    return true;
}

void VelPoolers::PutAllAway(ObjectTemplate prefab, SceneObject& parent)
{
    const auto pool = _gameObjectPools.find(prefab);
    if (pool == _gameObjectPools.end()) {
        return;
    }
    // A copy, since a clone may spawn another as it is disabled.
    for (const Handle<SceneObject>& clone : std::vector(pool->second)) {
        // Disabling one clone may destroy another that is still in the copy. Clones made during
        // the loop are not in it and stay out.
        if (clone) {
            clone->SetActive(false);
            clone->SetParent(&parent);
        }
    }
}

} // namespace Games::Scripts
