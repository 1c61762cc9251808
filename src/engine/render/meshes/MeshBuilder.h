// Puts a closed mesh together from loose faces: it shares their points and finds their edges.
#pragma once

#include "engine/render/Mesh.h"

#include <span>

namespace Engine {

class MeshBuilder final {
public:
    // A flat convex face, with its corners in order either way round: their normals tell which side is outside.
    // Corners may coincide.
    void AddFace(std::span<const Mesh::Point> corners);
    // A square of that size whose front looks along `outwards`, at that distance from the origin.
    void AddPanel(Vector3 outwards, float distance, float size);

    MeshRef Finish(bool isConvex = true);

private:
    std::uint16_t IndexOf(const Mesh::Point& point);
    std::uint16_t FirstPointAt(std::uint16_t index) const;
    void FindEdges();

    Mesh _mesh;
};

} // namespace Engine
