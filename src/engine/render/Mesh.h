// A small solid, lit from the upper left and outlined in ink. Meshes never change, and are shared by their renderers.
#pragma once

#include "engine/math/Affine.h"
#include "engine/math/Color.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

struct Mesh {
    struct Point {
        Vector3 position;
        Vector3 normal;
        // The material's colour multiplies it.
        Color color = Colors::WHITE;
    };

    // Clockwise, seen from outside.
    using Triangle = std::array<std::uint16_t, 3>;

    // Where two triangles meet: the outline runs along it when just one of them faces the camera. It goes from `from`
    // to `to` in the order of `first`. Points that coincide count as the first of them.
    struct Edge {
        std::uint16_t from;
        std::uint16_t to;
        std::uint16_t first;
        std::uint16_t second;
    };

    std::vector<Point> points;
    std::vector<Triangle> triangles;
    std::vector<Edge> edges;
    // The places that show the material's sprite: each is a square from -0.5 to 0.5 whose front is towards its -z.
    std::vector<Affine> panels;
    // The triangles of a convex mesh never hide one another, and need no sorting.
    bool isConvex = true;
};

using MeshRef = std::shared_ptr<const Mesh>;

// All are centred on the origin and 1 unit across at their widest: scale the object. Each is made once, then shared.
namespace Meshes {

// One flat, unlit panel that faces the camera.
MeshRef Quad();
// A die, with a panel on each face.
MeshRef RoundedBox();
// A disc about the z axis, `COIN_THICKNESS` thick, with a panel on each side.
MeshRef Coin();
constexpr float COIN_THICKNESS = 0.2F;
// A cut stone with its point down.
MeshRef Gem();
// An upright round flask. It has colours of its own (potion, glass and cork), so leave its material white.
MeshRef Bottle();

} // namespace Meshes
} // namespace Engine
