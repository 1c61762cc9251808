/*
 * Gathers faces into a mesh of shared points and triangles, then works out which triangles are
 * neighbours. AddFace and AddPanel come in any order, and Finish comes last: it finds the edges
 * while the mesh is still here and then moves it out, so the builder is spent.
 */
#include "engine/render/meshes/MeshBuilder.h"

#include <map>

namespace Engine {
namespace {

bool Coincide(Vector3 a, Vector3 b)
{
    // The limit is on the square, so points less than 0.0001 apart are one.
    return SquaredLength(a - b) < 1e-8F;
}

} // namespace

void MeshBuilder::AddFace(std::span<const Mesh::Point> corners)
{
    const Mesh::Point& a = corners.front();
    // The face is cut into a fan around its first corner, so it should be convex: corners a, b, c,
    // d give abc and acd. There must be at least one corner; fewer than three give no triangle.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Mesh::Point& b = corners[i];
        const Mesh::Point& c = corners[i + 1];
        // Corners that fall together, as where a quad narrows to a point, would make a triangle
        // without area.
        if (Coincide(a.position, b.position) || Coincide(b.position, c.position) || Coincide(c.position, a.position)) {
            continue;
        }
        Mesh::Triangle& triangle = _mesh.triangles.emplace_back(Mesh::Triangle{IndexOf(a), IndexOf(b), IndexOf(c)});
        // The winding follows the normals, whichever way round the corners were given: when the
        // cross product points against their sum, two corners change places.
        if (Dot(Cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal) < 0) {
            std::swap(triangle[1], triangle[2]);
        }
    }
}

void MeshBuilder::AddPanel(Vector3 outwards, float distance, float size)
{
    // A panel facing up or down cannot take the y axis as its up, since it looks along it; one
    // facing (0, -1, 0) takes (0, 0, -1).
    const Vector3 up = outwards.y != 0 ? Vector3(0, 0, outwards.y) : Vector3(0, 1, 0);
    _mesh.panels.push_back(
        Affine::Compose(outwards * distance, Quaternion::LookRotation(-outwards, up), Vector3(size)));
}

MeshRef MeshBuilder::Finish(bool isConvex)
{
    FindEdges();
    _mesh.isConvex = isConvex;
    return std::make_shared<const Mesh>(std::move(_mesh));
}

std::uint16_t MeshBuilder::IndexOf(const Mesh::Point& point)
{
    const auto found = std::ranges::find_if(_mesh.points, [&point](const Mesh::Point& known) {
        return Coincide(known.position, point.position) && Coincide(known.normal, point.normal)
               && known.color == point.color;
    });
    // When nothing matches, this is the size of the list and so the index of the point about to be
    // added. It is taken before the push, which may invalidate the iterator. Sixteen bits allow
    // for 65536 points.
    const auto index = static_cast<std::uint16_t>(found - _mesh.points.begin());
    if (found == _mesh.points.end()) {
        _mesh.points.push_back(point);
    }
    return index;
}

std::uint16_t MeshBuilder::FirstPointAt(std::uint16_t index) const
{
    std::uint16_t first = 0;
    // Ends at the index itself at the latest, since a point coincides with itself.
    while (!Coincide(_mesh.points[first].position, _mesh.points[index].position)) {
        ++first;
    }
    return first;
}

// Two neighbours run along their edge in opposite directions.
void MeshBuilder::FindEdges()
{
    // Points that differ only in normal or colour count as one here, so triangles also meet across
    // a sharp edge.
    std::vector<std::uint16_t> firstPoints;
    while (firstPoints.size() < _mesh.points.size()) {
        firstPoints.push_back(FirstPointAt(static_cast<std::uint16_t>(firstPoints.size())));
    }
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::uint16_t> triangleAlong;
    std::uint16_t number = 0;
    for (const Mesh::Triangle& triangle : _mesh.triangles) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::uint16_t from = firstPoints[triangle[corner]];
            const std::uint16_t to = firstPoints[triangle[(corner + 1) % 3]];
            triangleAlong[{from, to}] = number;
            // The second triangle to arrive finds the first, so an edge is added once: after 0, 1,
            // 2, the triangle 2, 1, 3 runs from 2 to 1, finds 1 to 2 and adds {2, 1, 1, 0}. An
            // edge with a single triangle is left out.
            if (const auto neighbour = triangleAlong.find({to, from}); neighbour != triangleAlong.end()) {
                _mesh.edges.push_back({from, to, number, neighbour->second});
            }
        }
        ++number;
    }
}

} // namespace Engine
