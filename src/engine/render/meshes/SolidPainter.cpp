/*
 * Turns a mesh into flat coloured triangles in target pixels and hands them to the draw list.
 * `Paint` projects the points, adds the lit triangles that face the camera and then the outline,
 * which needs the facing flags left by the surface step. Both share one vertex list and one index
 * list, with the outline last so that it lies on top. The member lists are refilled for each mesh
 * and carry nothing over but their memory.
 */
#include "engine/render/meshes/SolidPainter.h"

#include "engine/render/DrawList.h"

#include <limits>

namespace Engine {
namespace {

// Towards the light: upper left, and mostly from the camera, so that a face turned to the player has its plain colour.
constexpr Vector3 LIGHT{-0.38F, 0.52F, -0.765F};
constexpr float PLAIN_LIGHT = -LIGHT.z;
constexpr float INK_PER_DARKNESS = 0.42F;
constexpr float DEEPEST_SHADE = 0.5F;
constexpr float WHITE_PER_BRIGHTNESS = 2.2F;

// Sharper corners of the outline are blunted.
constexpr float LEAST_MITRE = 0.6F;
// In square pixels: a corner that spans less is no corner.
constexpr float LEAST_TURN = 1e-3F;

constexpr std::uint32_t NO_VERTEX = std::numeric_limits<std::uint32_t>::max();

// A face towards the camera has light 0.765 and keeps its colour. At light 1 it goes 0.235 * 2.2,
// about 0.52, of the way to white. At 0 it goes 0.765 * 0.42, about 0.32, towards the ink, and
// below about -0.43 it stays at half.
Color Lit(Color color, Color ink, float light)
{
    return light > PLAIN_LIGHT ? Lerp(color, Colors::WHITE, (light - PLAIN_LIGHT) * WHITE_PER_BRIGHTNESS)
                               : Lerp(color, ink, std::min((PLAIN_LIGHT - light) * INK_PER_DARKNESS, DEEPEST_SHADE));
}

TargetVertex Painted(Vector2 position, Color color, const Brush& brush)
{
    // The brush's alpha replaces whatever the mixing left, so light, ink and overlay cannot change
    // how opaque the mesh is.
    const Color overlaid = Lerp(color, brush.overlay, Clamp01(brush.overlay.a)).WithAlpha(brush.color.a);
    return {.position = position,
            .color = Pack(overlaid),
            .secondColor = Pack({0, 0, 0, brush.blend == Blend::Additive ? 0.0F : 1.0F})};
}

} // namespace

void SolidPainter::Paint(const Mesh& mesh, const Affine& placement, const Style& style, DrawList& list)
{
    if (style.brush.color.a <= 0) {
        return;
    }
    const Affine& toTarget = list.LocalToTarget();
    _projected.clear();
    for (const Mesh::Point& point : mesh.points) {
        _projected.push_back(toTarget.TransformPoint(point.position));
    }
    _vertices.clear();
    _indices.clear();
    AddSurface(mesh, placement, style);
    if (style.outlineWidth > 0) {
        // Takes the x parts of all three axes, because the x axis alone may point at the camera
        // and have no width. Under an even scale this length is the same however the mesh is
        // turned.
        const float pixelsPerUnit = Length(Vector3(toTarget.xAxis.x, toTarget.yAxis.x, toTarget.zAxis.x));
        AddOutline(mesh, style, style.outlineWidth * pixelsPerUnit);
    }
    list.AddProjected(_vertices, _indices);
}

void SolidPainter::AddSurface(const Mesh& mesh, const Affine& placement, const Style& style)
{
    // A mirrored placement reverses the winding on the target, and this sign makes up for it;
    // without it the far side would be painted.
    const float handedness = Dot(Cross(placement.xAxis, placement.yAxis), placement.zAxis) < 0 ? -1 : 1;
    _isFacing.clear();
    _facing.clear();
    for (const auto& [a, b, c] : mesh.triangles) {
        const Vector3 side = _projected[b] - _projected[a];
        const Vector3 otherSide = _projected[c] - _projected[a];
        // A triangle seen exactly edge-on gives 0 and counts as turned away.
        const bool isFacing = (side.x * otherSide.y - side.y * otherSide.x) * handedness < 0;
        if (isFacing) {
            // The size is this triangle's index only until its own flag is pushed below.
            _facing.push_back(static_cast<std::uint32_t>(_isFacing.size()));
        }
        _isFacing.push_back(isFacing ? 1 : 0);
    }
    // The greatest depth goes first, so that nearer triangles are painted over farther ones. On a
    // convex mesh the facing triangles cannot cover each other, so their order does not matter.
    if (!mesh.isConvex) {
        std::ranges::sort(_facing, std::greater{}, [&](std::uint32_t triangle) {
            const auto& [a, b, c] = mesh.triangles[triangle];
            return _projected[a].z + _projected[b].z + _projected[c].z;
        });
    }

    // Turning the light into the mesh's own axes once lets the normals be used as they are stored.
    const Vector3 light(Dot(Normalized(placement.xAxis), LIGHT), Dot(Normalized(placement.yAxis), LIGHT),
                        Dot(Normalized(placement.zAxis), LIGHT));
    _vertexOf.assign(mesh.points.size(), NO_VERTEX);
    for (const std::uint32_t triangle : _facing) {
        for (const std::uint16_t index : mesh.triangles[triangle]) {
            if (_vertexOf[index] == NO_VERTEX) {
                const Mesh::Point& point = mesh.points[index];
                const Color color = Lit(point.color * style.brush.color, style.ink, Dot(point.normal, light));
                _vertexOf[index] = static_cast<std::uint32_t>(_vertices.size());
                _vertices.push_back(Painted(XY(_projected[index]), color, style.brush));
            }
            _indices.push_back(_vertexOf[index]);
        }
    }
}

void SolidPainter::TraceSilhouette(const Mesh& mesh)
{
    _outline.clear();
    for (const Mesh::Edge& edge : mesh.edges) {
        // The ends are swapped when it is the second triangle that faces, so that neighbouring
        // edges run on from one another. `AddOutline` counts on one edge leaving each point and
        // one arriving.
        if (_isFacing[edge.first] != _isFacing[edge.second]) {
            _outline.push_back(_isFacing[edge.first] != 0 ? std::array{edge.from, edge.to}
                                                          : std::array{edge.to, edge.from});
        }
    }
}

// Among triangles that are seen edge-on the silhouette forks and doubles back, which would tear the ribbon. The hull of
// its points runs the same way without either.
void SolidPainter::StraightenSilhouette()
{
    _rim.clear();
    for (const auto& ends : _outline) {
        _rim.push_back(ends[0]);
    }
    std::ranges::sort(_rim, {}, [this](std::uint16_t i) { return std::pair(_projected[i].x, _projected[i].y); });

    const auto turnsRight = [this](std::uint16_t from, std::uint16_t corner, std::uint16_t to) {
        return Cross(_projected[corner] - _projected[from], _projected[to] - _projected[corner]).z < -LEAST_TURN;
    };
    _outline.clear();
    // One half from left to right, and the other back again.
    for (int half = 0; half < 2; ++half) {
        // Keeps the second half from taking back edges of the first.
        const std::size_t firstEdge = _outline.size();
        for (std::size_t i = 1; i < _rim.size(); ++i) {
            std::uint16_t from = _rim[i - 1];
            // For (0, 0), (1, 1), (2, 0) the way out keeps both edges, as the turn at (1, 1) is
            // -2. On the way back it is 2, so the edge into (1, 1) is dropped and a single edge
            // joins (2, 0) to (0, 0).
            while (_outline.size() > firstEdge && !turnsRight(_outline.back()[0], from, _rim[i])) {
                from = _outline.back()[0];
                _outline.pop_back();
            }
            _outline.push_back({from, _rim[i]});
        }
        std::ranges::reverse(_rim);
    }
}

// A ribbon along the silhouette, which the shader fades over a pixel at either side.
void SolidPainter::AddOutline(const Mesh& mesh, const Style& style, float width)
{
    TraceSilhouette(mesh);
    if (mesh.isConvex) {
        StraightenSilhouette();
    }
    _outwards.assign(mesh.points.size(), {});
    for (const auto& [from, to] : _outline) {
        const Vector2 along = Normalized(XY(_projected[to] - _projected[from]));
        _outwards[from][0] = _outwards[to][1] = {-along.y, along.x};
    }

    // At width 3 the ribbon reaches 2 to either side and the fade starts at 1, which centres it on
    // 1.5, half the width.
    const float reach = width / 2 + 0.5F;
    TargetVertex ink = Painted({}, style.ink, style.brush);
    ink.parameters.x = reach - 1;
    // Started afresh, since the outline cannot use the surface's vertices: its own differ in
    // colour, position and uv.
    _vertexOf.assign(mesh.points.size(), NO_VERTEX);
    for (const auto& ends : _outline) {
        for (const std::uint16_t index : ends) {
            if (_vertexOf[index] != NO_VERTEX) {
                continue;
            }
            const auto& [next, previous] = _outwards[index];
            // A straight run gives length 1 and a right angle 1.41. The length would grow without
            // end as the edges double back, but the limit keeps it below about 1.83.
            const Vector2 mitre = (next + previous) / std::max(1 + Dot(next, previous), LEAST_MITRE);
            _vertexOf[index] = static_cast<std::uint32_t>(_vertices.size());
            for (const float side : {-reach, reach}) {
                ink.position = XY(_projected[index]) + mitre * side;
                ink.uv.x = side;
                _vertices.push_back(ink);
            }
        }
        const std::uint32_t from = _vertexOf[ends[0]];
        const std::uint32_t to = _vertexOf[ends[1]];
        // The vertex at -reach comes first and the one at +reach right after it, so two points
        // span two triangles.
        _indices.insert(_indices.end(), {from, from + 1, to + 1, from, to + 1, to});
    }
}

} // namespace Engine
