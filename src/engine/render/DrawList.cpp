/*
 * Turns sprites, quads, ribbons and glyphs into clipped polygons in target pixels and hands them
 * to the `Batcher`. `Project` fills `_polygon`, `PaintPolygon` chooses the shading and clips, and
 * `Submit` writes the finished vertices as a triangle fan; glyphs do the middle part themselves.
 * All shapes share one `_polygon` and one `_finished`, so each must be submitted before the next
 * is projected. `AddProjected` goes straight to the batcher, past transform and clip.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/drawing/Batcher.h"
#include "engine/render/sprites/Slices.h"
#include "engine/render/sprites/SpriteRecord.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Below this an alpha rounds to nothing.
constexpr float INVISIBLE = 0.5F / 255;

// In texels a pixel: beyond this one filtered sample misses texels, and thin lines begin to flicker.
constexpr float SHRUNK = 2.0F;
// Spreads the four samples of a shrunk sprite from none at its own size to a texel each way at a quarter of it.
constexpr float REACH_PER_TEXEL = 1.0F / 3;

constexpr std::array<std::size_t, 4> QUAD_CORNERS{0, 1, 2, 3};
// A strip's vertices come in pairs across the ribbon, so the last two are swapped to go round the
// quad; in plain order its sides would cross.
constexpr std::array<std::size_t, 4> STRIP_CORNERS{0, 1, 3, 2};

// The first index of each triangle stays 0, the corner they all share: five corners give 0 1 2, 0
// 2 3 and 0 3 4. `Submit` takes as many from the front as its polygon needs.
constexpr auto FAN_INDICES = [] {
    std::array<std::uint32_t, 3 * (Polygon::MAX_CORNERS - 2)> indices{};
    for (std::uint32_t i = 0; i < Polygon::MAX_CORNERS - 2; ++i) {
        indices[3 * i + 1] = i + 1;
        indices[3 * i + 2] = i + 2;
    }
    return indices;
}();

bool CanShow(const Brush& brush)
{
    // The atlas comes last, so that it is bound only for a brush that would otherwise show. A wipe
    // at 1 has removed everything.
    return brush.color.a > INVISIBLE && brush.progress < 1 && (!brush.sprite || brush.sprite.Record().atlas->Bind());
}

} // namespace

DrawList::DrawList(Batcher& batcher, const Camera& camera, Vector2 targetSize)
    : _batcher(batcher), _camera(camera), _target{{0, 0}, targetSize}, _clip(_target)
{
    // A target 1080 pixels high and an orthographic size of 5 give 108 pixels a unit.
    const float pixelsPerUnit = targetSize.y / (2 * camera.OrthographicSize());
    // The third column holds the shear: at 108 pixels a unit and a shear of 0.5, a point at z = -2
    // shows 108 pixels higher. The last one puts the camera's position at the target's centre.
    _worldToTarget = {{pixelsPerUnit, 0, 0},
                      {0, pixelsPerUnit, 0},
                      {0, -camera.depthShear * pixelsPerUnit, 1},
                      {_target.Center() - XY(camera.Object().Position()) * pixelsPerUnit, 0}};
    _localToTarget = _worldToTarget;
}

void DrawList::SetTransform(const Affine& localToWorld)
{
    _localToTarget = _worldToTarget * localToWorld;
}

void DrawList::SetClip(const std::optional<Rect>& worldRect)
{
    const auto project = [this](Vector2 point) { return XY(_worldToTarget.TransformPoint({point, 0})); };
    _clip = worldRect ? _target.Intersection({project(worldRect->min), project(worldRect->max)}) : _target;
}

void DrawList::AddSprite(const Brush& brush, const Rect& rect, float borderScale)
{
    if (!CanShow(brush)) {
        return;
    }
    // A share of the whole rectangle, not of each slice: at 0.25, a width of 10 ends at 7.5, and
    // slices beyond that are dropped in `AddCell`.
    const float rightLimit = rect.max.x - rect.Width() * Clamp01(brush.clipRight);
    if (borderScale <= 0 || !brush.sprite.IsSliced()) {
        AddCell(brush, rect, {{0, 0}, {1, 1}}, rightLimit, std::nullopt);
        return;
    }
    // All the slices are filtered as the corners are, however far they stretch, and so stay in one batch.
    const float texelsPerPixel = 1 / (borderScale * Length(XY(_localToTarget.yAxis)));
    const Slices slices(brush.sprite, rect, borderScale);
    for (std::size_t slice = 0; slice < Slices::COUNT; ++slice) {
        if (slice != Slices::MIDDLE || !brush.sprite.Record().isHollow) {
            AddCell(brush, slices.Place(slice), slices.Uv(slice), rightLimit, texelsPerPixel);
        }
    }
}

void DrawList::AddCell(const Brush& brush, const Rect& rect, const Rect& uv, float rightLimit,
                       std::optional<float> texelsPerPixel)
{
    const float right = std::min(rect.max.x, rightLimit);
    if (right <= rect.min.x || rect.max.y <= rect.min.y) {
        return;
    }
    // The sprite is cut, not squeezed: a cell 4 wide that ends at 3 shows its uv only up to three
    // quarters.
    const float rightU = Lerp(uv.min.x, uv.max.x, (right - rect.min.x) / rect.Width());
    const std::array<Vertex, 4> quad{{{{rect.min, 0}, uv.min},
                                      {{right, rect.min.y, 0}, {rightU, uv.min.y}},
                                      {{right, rect.max.y, 0}, {rightU, uv.max.y}},
                                      {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}}}};
    if (Project(quad, QUAD_CORNERS, brush.color)) {
        PaintPolygon(brush, texelsPerPixel);
    }
}

void DrawList::AddQuads(const Brush& brush, std::span<const Vertex> vertices)
{
    Add(brush, vertices, QUAD_CORNERS, 4);
}

void DrawList::AddParticle(const Brush& brush, std::span<const Vertex, 4> quad)
{
    if (CanShow(brush) && Project(quad, QUAD_CORNERS, brush.color)) {
        // Claiming one texel a pixel gives a sample reach of 0 and stays below `SHRUNK`, whatever
        // the true size.
        PaintPolygon(brush, 1);
    }
}

void DrawList::AddTriangles(const Brush& brush, std::span<const Vertex> vertices)
{
    Add(brush, vertices, std::span(QUAD_CORNERS).first(3), 3);
}

void DrawList::AddStrip(const Brush& brush, std::span<const Vertex> vertices)
{
    Add(brush, vertices, STRIP_CORNERS, 2);
}

void DrawList::AddGlyphs(const Texture& field, const GlyphStyle& style, std::span<const Vertex> vertices)
{
    // The glyph's edge lies at the value 0.5. With a spread of 8 a texel is worth 0.0625, so a
    // weight of 1 moves the edge to 0.4375, and an outline of 2 ends at 0.3125.
    const float valuePerTexel = 0.5F / field.spread;
    const bool hasOutline = style.outlineWidth > 0 && style.outlineColor.a > INVISIBLE;
    const float glyphEdge = 0.5F - style.weight * valuePerTexel;
    const float outlineEdge = glyphEdge - style.outlineWidth * valuePerTexel;
    const Color outline = hasOutline ? style.outlineColor.WithAlpha(1) * style.outlineColor.a : Colors::CLEAR;

    for (std::size_t i = 0; i + 4 <= vertices.size(); i += 4) {
        if (!Project(vertices.subspan(i), QUAD_CORNERS, Colors::WHITE)) {
            continue;
        }
        const Vector2 texelsPerPixel = _polygon.TexelsPerPixel({1, 1});
        if (texelsPerPixel.y <= 0) {
            continue;
        }
        // Edges fade over one pixel, but must have faded out by the end of the field's range.
        const float pixelsPerValue = 2 / ((texelsPerPixel.x + texelsPerPixel.y) * valuePerTexel);
        // The lower bound makes the outline's offset below come out at 0 or less: an edge at
        // 0.3125 needs a sharpness of at least 1.6, and 0.5 - 0.3125 * 1.6 is 0.
        const float sharpness = std::max(pixelsPerValue, 0.5F / std::max(outlineEdge, INVISIBLE));
        const TargetVertex look{
            .secondColor = Pack(outline),
            .parameters = {sharpness, 0.5F - glyphEdge * sharpness, 0.5F - outlineEdge * sharpness}};
        _polygon.Clip(&Polygon::Corner::position, _clip);
        Submit({Shading::Glyph, &field}, look, 1.0F / Vector2(field.width, field.height), 1);
    }
}

void DrawList::AddProjected(std::span<const TargetVertex> vertices, std::span<const std::uint32_t> indices)
{
    _batcher.Add({Shading::Solid}, vertices, indices);
}

void DrawList::Add(const Brush& brush, std::span<const Vertex> vertices, std::span<const std::size_t> corners,
                   std::size_t stride)
{
    if (!CanShow(brush)) {
        return;
    }
    // Vertices left over at the end that make no whole polygon are ignored: seven give two
    // triangles. A strip of six gives two quads that share the middle pair.
    for (std::size_t i = 0; i + corners.size() <= vertices.size(); i += stride) {
        if (Project(vertices.subspan(i), corners, brush.color)) {
            PaintPolygon(brush, std::nullopt);
        }
    }
}

bool DrawList::Project(std::span<const Vertex> vertices, std::span<const std::size_t> corners, Color tint)
{
    _polygon.Clear();
    bool canShow = false;
    for (const std::size_t corner : corners) {
        const Vertex& vertex = vertices[corner];
        const Color color = vertex.color * tint;
        // One visible corner is enough to keep the polygon, as the colour may fade across it.
        canShow = canShow || color.a > INVISIBLE;
        _polygon.Add({XY(_localToTarget.TransformPoint(vertex.position)), vertex.uv, color});
    }
    return canShow && !_clip.IsEmpty();
}

void DrawList::PaintPolygon(const Brush& brush, std::optional<float> knownTexelsPerPixel)
{
    const SpriteRecord& sprite = brush.sprite.Record();
    const float overlayShare = Clamp01(brush.overlay.a);
    const bool isAdditive = brush.blend == Blend::Additive;
    // An overlay alpha of 0.25 puts a quarter of the overlay into the second colour, while
    // `Submit` is told below to keep three quarters of the polygon's own. The blend is not part of
    // the batch key but travels as the second colour's alpha, 0 for additive.
    TargetVertex look{.uv = sprite.pageOrigin,
                      .secondColor = Pack((brush.overlay * overlayShare).WithAlpha(isAdditive ? 0 : 1))};
    BatchKey key{Shading::Solid, sprite.page};

    if (brush.sprite) {
        const float texelsPerPixel =
            knownTexelsPerPixel ? *knownTexelsPerPixel : _polygon.TexelsPerPixel(sprite.size).x;
        const float reach = Clamp01((texelsPerPixel - 1) * REACH_PER_TEXEL);
        look.parameters = {reach / Vector2(sprite.page->width, sprite.page->height), 0};
        key.shading = texelsPerPixel > SHRUNK ? Shading::ShrunkSprite : Shading::Sprite;
        _polygon.Clip(&Polygon::Corner::uv, sprite.kept);
    }
    _polygon.Clip(&Polygon::Corner::position, _clip);

    const auto all = [this](auto holds) {
        return std::ranges::all_of(_polygon.Corners(), holds, &Polygon::Corner::color);
    };
    const bool isBackdrop = brush.sprite && sprite.page->kind == Texture::Kind::Backdrop;
    // A wipe replaces both the shading and the sampling parameters chosen above, and never counts
    // as covering the target, since parts of it may be gone.
    if (brush.progress > 0) {
        key.shading = Shading::Wipe;
        look.parameters = {brush.progress, brush.wipe == Wipe::Diamonds ? 1 : 0, brush.sprite ? 1 : 0};
    } else if ((isBackdrop || !brush.sprite) && !isAdditive && all([](Color color) { return color.a >= 1; })) {
        if (isBackdrop && overlayShare == 0 && all([](Color color) { return color == Colors::WHITE; })) {
            key.shading = Shading::Backdrop;
        }
        // Tested after clipping, so a shape cut by a smaller clip does not count. An opaque
        // polygon over the whole target hides what was added before, and the batcher hears of it
        // before this one joins.
        if (_polygon.Fills(_target)) {
            _batcher.CoverAll();
        }
    }
    Submit(key, look, sprite.pageScale, 1 - overlayShare);
}

void DrawList::Submit(BatchKey key, const TargetVertex& look, Vector2 uvScale, float colorScale)
{
    const std::span<const Polygon::Corner> corners = _polygon.Corners();
    // Clipping may have left nothing with an area.
    if (corners.size() < 3) {
        return;
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Only red, green and blue are scaled. The alpha is put back, so an overlay does not make
        // the shape more transparent.
        const Color color = (corners[i].color * colorScale).WithAlpha(corners[i].color.a);
        _finished[i] = {corners[i].position, look.uv + corners[i].uv * uvScale, Pack(color), look.secondColor,
                        look.parameters};
    }
    _batcher.Add(key, std::span(_finished).first(corners.size()),
                 std::span(FAN_INDICES).first(3 * (corners.size() - 2)));
}

} // namespace Engine
