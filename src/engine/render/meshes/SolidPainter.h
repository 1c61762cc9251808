// Lights, projects and outlines the triangles of a mesh. Doing so here rather than on the graphics device lets any
// number of meshes share a draw call, and gives them smooth edges without multisampling. The context owns the one
// painter, for the sake of its working memory.
#pragma once

#include "engine/render/Brush.h"
#include "engine/render/Mesh.h"
#include "engine/render/drawing/Batch.h"

namespace Engine {

class DrawList;

class SolidPainter final {
public:
    struct Style {
        const Brush& brush;
        Color ink;
        float outlineWidth;
    };

    // The list's transform must be `placement`.
    void Paint(const Mesh& mesh, const Affine& placement, const Style& style, DrawList& list);

private:
    void AddSurface(const Mesh& mesh, const Affine& placement, const Style& style);
    void TraceSilhouette(const Mesh& mesh);
    void StraightenSilhouette();
    void AddOutline(const Mesh& mesh, const Style& style, float width);

    std::vector<Vector3> _projected;
    std::vector<std::uint8_t> _isFacing;
    std::vector<std::uint32_t> _facing;
    // For each point, its vertex once it has one.
    std::vector<std::uint32_t> _vertexOf;
    // For each point on the outline, the outward directions of the two edges that meet there.
    std::vector<std::array<Vector2, 2>> _outwards;
    std::vector<std::array<std::uint16_t, 2>> _outline;
    std::vector<std::uint16_t> _rim;

    std::vector<TargetVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace Engine
