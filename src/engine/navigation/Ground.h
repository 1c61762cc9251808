// Detour's mesh of one walkable field, with the crowd of the agents that are walking on it. The navigation world owns
// it. A walker is known by the slot that it was given.
#pragma once

#include "engine/math/Rect.h"

#include <memory>
#include <optional>
#include <vector>

class dtCrowd;
class dtNavMesh;

namespace Engine {

class Ground final {
public:
    // Throws when the hole does not lie within the bounds.
    Ground(const Rect& bounds, const Rect& hole);
    ~Ground();

    // Of the hole.
    Vector2 Middle() const { return _middle; }
    Vector2 NearestPoint(Vector2 point) const;

    // There is no slot while the crowd is full.
    std::optional<int> AddWalker(Vector2 position);
    void RemoveWalker(int slot);

    struct Stride {
        Vector2 destination;
        float speed;
        float radius;
        // Added to the way that it walks along its path.
        Vector2 sidestep;
    };

    // What the walker does in the next `Advance`.
    void Steer(int slot, const Stride& stride);
    void Advance(float seconds);

    Vector2 Position(int slot) const;
    bool HasPath(int slot) const;
    std::vector<Vector2> Corners(int slot, int maxCount) const;

private:
    void Aim(int slot, Vector2 destination);

    Rect _bounds;
    Vector2 _middle;
    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtCrowd> _crowd;
    // By slot: the destination that it was last given.
    std::vector<std::optional<Vector2>> _aims;
};

} // namespace Engine
