// What renderers add their shapes to; later shapes lie over earlier ones. The list projects and clips them, drops what
// cannot be seen and gathers the rest into few draw calls, so a renderer need think of none of that. Shapes show from
// both sides.
#pragma once

#include "engine/math/Affine.h"
#include "engine/render/Brush.h"
#include "engine/render/drawing/Batch.h"
#include "engine/render/drawing/Polygon.h"
#include "engine/render/sprites/Texture.h"

#include <optional>
#include <span>

namespace Engine {

class Batcher;
class Camera;

struct Vertex {
    Vector3 position;
    // Within the brush's sprite, from (0, 0) at its lower left to (1, 1). For glyphs, in texels from the upper left.
    Vector2 uv;
    Color color = Colors::WHITE;
};

// The vertices give the glyphs their own colour, and their alpha fades the outline too. Widths are in texels of the
// distance field, and together must stay below its spread.
struct GlyphStyle {
    Color outlineColor;
    float outlineWidth = 0;
    // Thickens the glyph itself.
    float weight = 0;
};

class DrawList final {
public:
    // For one camera's view on a target of that many pixels.
    DrawList(Batcher& batcher, const Camera& camera, Vector2 targetSize);

    const Camera& View() const { return _camera; }

    // Takes the positions of the shapes that follow into the world; `Affine{}` for shapes that are there already.
    void SetTransform(const Affine& localToWorld);
    // Cuts the shapes that follow to a rectangle of the world's plane z = 0.
    void SetClip(const std::optional<Rect>& worldRect);

    // Stretches the sprite over a rectangle. With a `borderScale`, the size of one of its pixels in the rectangle's
    // units, a nine-slice keeps its border, which shrinks only where the rectangle is too small for it.
    void AddSprite(const Brush& brush, const Rect& rect, float borderScale = 0);
    // Four vertices each, in order round the quad.
    void AddQuads(const Brush& brush, std::span<const Vertex> vertices);
    // The same for a quad that is soon gone. It gets the plain filter however small it is, so that a swarm of all sizes
    // stays in one batch.
    void AddParticle(const Brush& brush, std::span<const Vertex, 4> quad);
    // Three vertices each.
    void AddTriangles(const Brush& brush, std::span<const Vertex> vertices);
    // A ribbon: two vertices, one on either side, for each point along it.
    void AddStrip(const Brush& brush, std::span<const Vertex> vertices);
    // Quads of a distance field, all at one scale. An outline covers the glyphs added before it, so where letters
    // stand close add them all with the outline first, then again without.
    void AddGlyphs(const Texture& field, const GlyphStyle& style, std::span<const Vertex> vertices);

    // For shapes that are worked out in pixels: the present transform with the projection (z stays that of the world),
    // and a way in for plain-coloured triangles.
    const Affine& LocalToTarget() const { return _localToTarget; }
    void AddProjected(std::span<const TargetVertex> vertices, std::span<const std::uint32_t> indices);

private:
    // A polygon starts at every `stride` vertices, and has its corners that far from its start.
    void Add(const Brush& brush, std::span<const Vertex> vertices, std::span<const std::size_t> corners,
             std::size_t stride);
    void AddCell(const Brush& brush, const Rect& rect, const Rect& uv, float rightLimit,
                 std::optional<float> texelsPerPixel);
    // Makes `_polygon` of those vertices. Returns whether any of it can show.
    bool Project(std::span<const Vertex> vertices, std::span<const std::size_t> corners, Color tint);
    void PaintPolygon(const Brush& brush, std::optional<float> knownTexelsPerPixel);
    // `look` gives all but the place and colour of the vertices; a uv is stored as `look.uv + uv * uvScale`.
    void Submit(BatchKey key, const TargetVertex& look, Vector2 uvScale, float colorScale);

    Batcher& _batcher;
    const Camera& _camera;
    Affine _worldToTarget;
    Affine _localToTarget;
    Rect _target;
    Rect _clip;
    Polygon _polygon;
    std::array<TargetVertex, Polygon::MAX_CORNERS> _finished;
};

} // namespace Engine
