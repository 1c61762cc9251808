// The registry behind `VelPool`: the clones of each template, and the holder under which the free ones wait. A clone is
// free exactly when its own active flag is off. A scene manager, made by the first spawn.
//
// It watches its clones, so that it always knows the free ones and never has to walk a list of hundreds in use.
#pragma once

#include "foundation/pool/FreeClones.h"
#include "foundation/singletons/MonoSingleton.h"

#include <map>
#include <unordered_map>

namespace Games::Scripts {

class VelPoolers final : public MonoSingleton<VelPoolers>, private ObjectWatcher {
public:
    static constexpr std::string_view SUFFIX = "_Pool";

    VelPoolers() = default;
    ~VelPoolers() override;
    VelPoolers(const VelPoolers&) = delete;
    VelPoolers& operator=(const VelPoolers&) = delete;

    // `VelPool` says where each form places the clone.
    SceneObject& Spawn(ObjectTemplate prefab, SceneObject* parent, bool worldPositionStays);
    SceneObject& Spawn(ObjectTemplate prefab, Vector3 position, Quaternion rotation, SceneObject* parent);
    SceneObject& SpawnForComponent(ObjectTemplate prefab, SceneObject* parent, bool worldPositionStays);

    void DeSpawn(SceneObject& clone);
    void DeSpawn(SceneObject& clone, float timeDelay);
    void DeSpawn(const Component& clone);
    // Waits at least a frame, also for no delay.
    void DeSpawn(const Component& clone, float timeDelay);

    void DeSpawnAll(ObjectTemplate prefab);

    // Leaves the clones under the registry itself.
    template <class T>
    void DeSpawnAll(Template<T> prefab)
    {
        PutAllAway(prefab, Object());
    }

    // Both take the clone out of its pool, and leave alone what no pool made. The second spares the object.
    void DestroyObject(SceneObject& clone);
    void DestroyObject(Component& clone);

    void CleanNullEntries(ObjectTemplate currentKey);
    // Empty for an object that no pool made.
    ObjectTemplate GetKeyFromClone(const SceneObject& clone) const;
    unsigned ReuseCount(const SceneObject& clone) const;

private:
    struct Origin {
        Lifeline clone; // tells the clone from a later object at the same address
        ObjectTemplate prefab;
        unsigned reuseCount = 0;
        FreeClones* free = nullptr; // of its template
        std::size_t place = 0;      // among the clones that its template has made
    };

    void WhenActiveSelfChanged(SceneObject& clone) override;
    void WhenEnding(SceneObject& clone) override;

    const Origin* FindOrigin(const SceneObject& clone) const;
    SceneObject& HolderOf(ObjectTemplate prefab);
    SceneObject* ParentOrHolder(SceneObject* parent, ObjectTemplate prefab);
    SceneObject* TakeFree(ObjectTemplate prefab);
    SceneObject& MakeClone(ObjectTemplate prefab, SceneObject* parent, bool worldPositionStays);
    SceneObject& Enrol(ObjectTemplate prefab, SceneObject& clone);
    bool Forget(SceneObject& clone);
    void PutAllAway(ObjectTemplate prefab, SceneObject& parent);

    std::map<ObjectTemplate, std::vector<Handle<SceneObject>>> _gameObjectPools;
    std::map<ObjectTemplate, Handle<SceneObject>> _parentPools;
    std::unordered_map<const SceneObject*, Origin> _origins;
    // Never erased, since each origin points to its template's.
    std::map<ObjectTemplate, FreeClones> _free;
};

} // namespace Games::Scripts
