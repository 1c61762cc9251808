// The cameras, renderers and sorting groups that are enabled, and the order in which they draw. The context owns it.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"

#include <cstdint>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Engine {

class Batcher;
class Camera;
class DrawList;
class Renderer;
class SceneObject;
class Sortable;
class SortingGroup;

class Stage final {
public:
    static Stage& Get();

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(SortingGroup& group);
    void Remove(SortingGroup& group);

    // A host, such as a canvas, itself draws the renderers under it that are on its layer or on the default one.
    void AddHost(const Renderer& host);
    void RemoveHost(const Renderer& host);
    const Renderer* HostOf(const Renderer& renderer) const;

    // In the order of their enabling.
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    std::vector<const Camera*> CamerasByDepth() const;

    // Fills the batcher with what the cameras see, one over the other, on a target of that many pixels.
    void Paint(std::span<const Camera* const> cameras, Vector2 targetSize, Batcher& batcher);

private:
    // Counts enablings, to settle ties.
    using Ticket = std::uint64_t;
    static constexpr Ticket NO_GROUP = 0;

    struct Group {
        SortingGroup* component;
        Ticket ticket;
    };

    // A renderer or, without one, a group.
    struct Entry {
        Ticket group;
        std::tuple<int, int, float, float> place;
        Ticket ticket;
        Renderer* renderer;
        // Kept here, since every camera asks it of every entry.
        Layer layer;
    };

    void Enter(const Sortable& sortable, const SceneObject* groupedFrom, Ticket ticket, Renderer* renderer);
    void PaintGroup(Ticket group, DrawList& list) const;

    std::vector<Camera*> _cameras;
    struct Enabled {
        Renderer* renderer;
        Ticket ticket;
    };

    // Unordered, since the entries are sorted anyway. Each renderer keeps its own place here, so that the thousands
    // that a battle enables and disables come and go without a search.
    std::vector<Enabled> _renderers;
    std::unordered_map<const SceneObject*, Group> _groups;
    std::unordered_map<const SceneObject*, const Renderer*> _hosts;
    Ticket _lastTicket = NO_GROUP;
    std::vector<Entry> _entries;
};

} // namespace Engine
