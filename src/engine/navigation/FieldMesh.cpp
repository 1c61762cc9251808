/*
 * Describes a rectangular field, with or without a rectangular hole, as polygons for Detour and
 * builds a mesh of a single tile from them. The input is checked first, then corners and
 * neighbours are written as 16-bit numbers, and Detour packs these into a buffer that the mesh
 * takes over. Failures at any of these steps are thrown, so a returned mesh is ready to use.
 */
#include "engine/navigation/FieldMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// Detour takes vertices as 16-bit counts of cells.
constexpr float CELL_SIZE = 0.01F;
// 65535 cells of 0.01 make 655.35 units.
constexpr float MAX_FIELD_SIZE = 0xFFFF * CELL_SIZE;

// Also the number of quads around a hole, one for each side.
constexpr int CORNERS = 4;
constexpr int NO_NEIGHBOR = 0xFFFF;
constexpr std::uint16_t WALKABLE = 1;

using Numbers = std::vector<std::uint16_t>;

void Append(Numbers& numbers, std::initializer_list<int> more)
{
    for (const int number : more) {
        numbers.push_back(static_cast<std::uint16_t>(number));
    }
}

// Clockwise, which is how Detour wants its polygons wound.
void AppendCorners(Numbers& vertices, const Rect& rect, Vector2 origin)
{
    for (const Vector2& corner : {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}}) {
        // Counted from the field's corner, for the hole too, so that both share one grid and no
        // count is negative. A corner 2.5 units along is cell 250.
        const Vector2 cells = (corner - origin) / CELL_SIZE;
        Append(vertices, {RoundToInt(cells.x), 0, RoundToInt(cells.y)});
    }
}

bool IsSound(const Rect& bounds, const Rect& hole)
{
    // One cell in from every edge: a hole that reached the border would leave a quad with no width
    // there.
    const Rect inside{bounds.min + CELL_SIZE, bounds.max - CELL_SIZE};
    return !inside.IsEmpty() && std::max(bounds.Width(), bounds.Height()) <= MAX_FIELD_SIZE
           && (hole.IsEmpty() || (inside.Contains(hole.min) && inside.Contains(hole.max)));
}

} // namespace

std::unique_ptr<dtNavMesh> BuildFieldMesh(const Rect& bounds, const Rect& hole)
{
    if (!IsSound(bounds, hole)) {
        throw std::invalid_argument("A walkable field must be at most 655 units across, with its hole well inside");
    }
    // Each polygon is its corners, then the polygon beyond each of its edges.
    Numbers vertices;
    Numbers polygons;
    AppendCorners(vertices, bounds, bounds.min);
    if (hole.IsEmpty()) {
        Append(polygons, {0, 1, 2, 3, NO_NEIGHBOR, NO_NEIGHBOR, NO_NEIGHBOR, NO_NEIGHBOR});
    } else {
        AppendCorners(vertices, hole, bounds.min);
        for (int side = 0; side < CORNERS; ++side) {
            const int next = (side + 1) % CORNERS;
            const int previous = (side + CORNERS - 1) % CORNERS;
            // The outer corners are 0 to 3 and the hole's are 4 to 7. Side 0 has corners 0, 1, 5,
            // 4: its edge 0-1 is the border, 1-5 meets quad 1, 5-4 is the hole and 4-0 meets quad
            // 3.
            Append(polygons, {side, next, CORNERS + next, CORNERS + side, NO_NEIGHBOR, next, NO_NEIGHBOR, previous});
        }
    }
    // Sized for four quads; without a hole only the first entry is read. A polygon with no flag
    // set would be passed over by Detour's filters.
    const Numbers flags(CORNERS, WALKABLE);
    const std::vector<unsigned char> areas(CORNERS, 0);

    // A vertex takes three numbers and a polygon eight, so a field with a hole has 24 / 3 = 8
    // vertices and 32 / 8 = 4 polygons. bmin must be the origin that the corners were counted
    // from.
    dtNavMeshCreateParams description{
        .verts = vertices.data(),
        .vertCount = static_cast<int>(vertices.size()) / 3,
        .polys = polygons.data(),
        .polyFlags = flags.data(),
        .polyAreas = areas.data(),
        .polyCount = static_cast<int>(polygons.size()) / (2 * CORNERS),
        .nvp = CORNERS,
        .bmin = {bounds.min.x, 0, bounds.min.y},
        .bmax = {bounds.max.x, 1, bounds.max.y},
        .walkableHeight = 1,
        .cs = CELL_SIZE,
        .ch = CELL_SIZE,
    };
    unsigned char* data = nullptr;
    int dataSize = 0;
    auto mesh = std::make_unique<dtNavMesh>();
    // DT_TILE_FREE_DATA makes the mesh free the buffer once init has succeeded. Until then it is
    // ours, so a failure frees it here.
    if (!dtCreateNavMeshData(&description, &data, &dataSize)
        || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw std::runtime_error("The walkable field could not be built");
    }
    return mesh;
}

} // namespace Engine
