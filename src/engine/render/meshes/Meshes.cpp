/*
 * Builds the stock solids and hands each out as one shared mesh. `Lathe` sweeps a profile of rings
 * into four-cornered faces for the coin, gem and bottle, while the box is worked out from a grid
 * and the quad is a single panel. Each recipe runs when its `Shared` is constructed, and the
 * public functions only pass on the result.
 */
#include "engine/core/Context.h"
#include "engine/render/meshes/MeshBuilder.h"

namespace Engine::Meshes {
namespace {

// A circle of a turned shape. Its colour is that of the band from it to the next.
struct Ring {
    float radius;
    float height;
    Color color = Colors::WHITE;
};

enum class Finish {
    Faceted, // every face is flat
    Turned,  // smooth round the axis, with a crease at each ring
    Blown,   // smooth both ways
};

// Turns a profile about the y axis, and then the result by `rotation`. The profile runs from the bottom up.
void Lathe(MeshBuilder& builder, const std::vector<Ring>& rings, int sides, Finish finish, Quaternion rotation = {})
{
    // The outward normal between two rings, as (out, up). From radius 0 to 0.5 at one height it is
    // (0, -1), straight down; a profile listed from the top would get its normals inside out.
    const auto slope = [&rings](std::size_t from, std::size_t to) {
        return Normalized(Vector2(rings[to].height - rings[from].height, rings[from].radius - rings[to].radius));
    };
    const auto turned = [sides, rotation](Vector2 outAndUp, float side) {
        const float angle = 2 * PI * side / static_cast<float>(sides);
        return rotation * Vector3(outAndUp.x * std::cos(angle), outAndUp.y, outAndUp.x * std::sin(angle));
    };

    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        for (int side = 0; side < sides; ++side) {
            const auto corner = [&](std::size_t ring, int step) {
                // The end rings have no neighbour on one side, so they keep the slope of their
                // only band. In the bottle, ring 1 takes (0.23, -0.39) from rings 0 and 2, which
                // is about (0.51, -0.86) at length 1.
                const bool isRounded = finish == Finish::Blown && ring > 0 && ring + 1 < rings.size();
                const Vector2 normal = isRounded ? slope(ring - 1, ring + 1) : slope(band, band + 1);
                const auto at = static_cast<float>(side + step);
                // The colour follows the band and not the ring, so it changes sharply at a ring. A
                // faceted face uses the direction of its middle, half a side on, for all four
                // corners.
                return Mesh::Point{turned({rings[ring].radius, rings[ring].height}, at),
                                   turned(normal, finish == Finish::Faceted ? static_cast<float>(side) + 0.5F : at),
                                   rings[band].color};
            };
            // Where a ring has radius 0, two of these corners coincide and the face is a triangle.
            builder.AddFace(std::array{corner(band, 0), corner(band, 1), corner(band + 1, 1), corner(band + 1, 0)});
        }
    }
}

MeshRef MakeQuad()
{
    MeshBuilder builder;
    builder.AddPanel({0, 0, -1}, 0, 1);
    return builder.Finish();
}

// Each face of a cube is cut into a grid, whose points are then drawn in to a fixed distance from a smaller cube.
MeshRef MakeRoundedBox()
{
    constexpr float RADIUS = 0.17F;
    constexpr float FLAT = 0.5F - RADIUS;
    // 0.414 is the tangent of 22.5 degrees, so this grid line lands halfway round the curve
    // between the flat part and the cube's edge.
    constexpr float HALFWAY = FLAT + RADIUS * 0.414F;
    constexpr std::array GRID{-0.5F, -HALFWAY, -FLAT, FLAT, HALFWAY, 0.5F};
    constexpr float PANEL_SIZE = 0.8F;

    MeshBuilder builder;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        Vector3 outwards(0);
        outwards[axis] = face % 2 == 0 ? -1 : 1;
        const auto corner = [&](std::size_t column, std::size_t row) {
            Vector3 onCube = outwards * 0.5F;
            onCube[(axis + 1) % 3] = GRID[column];
            onCube[(axis + 2) % 3] = GRID[row];
            const Vector3 core(std::clamp(onCube.x, -FLAT, FLAT), std::clamp(onCube.y, -FLAT, FLAT),
                               std::clamp(onCube.z, -FLAT, FLAT));
            // Never zero before it is normalized: the outward part is 0.5 on the cube and at most
            // 0.33 in the core. Along a cube edge both faces arrive at the same point and normal,
            // which closes the seam.
            const Vector3 normal = Normalized(onCube - core);
            return Mesh::Point{core + normal * RADIUS, normal};
        };
        for (std::size_t y = 0; y + 1 < GRID.size(); ++y) {
            for (std::size_t x = 0; x + 1 < GRID.size(); ++x) {
                builder.AddFace(std::array{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
            }
        }
        builder.AddPanel(outwards, 0.5F, PANEL_SIZE);
    }
    return builder.Finish();
}

MeshRef MakeCoin()
{
    constexpr float HALF = COIN_THICKNESS / 2;
    constexpr Color RIM{0.95F, 0.82F, 0.72F, 1};
    constexpr float PANEL_SIZE = 1.1F;

    MeshBuilder builder;
    // The quarter turn lays the axis along z, where the two panels look. Only the second band, the
    // wall, has the rim's colour.
    Lathe(builder, {{0, -HALF}, {0.5F, -HALF, RIM}, {0.5F, HALF}, {0, HALF}}, 14, Finish::Turned,
          Quaternion::Euler({90, 0, 0}));
    builder.AddPanel({0, 0, -1}, HALF, PANEL_SIZE);
    builder.AddPanel({0, 0, 1}, HALF, PANEL_SIZE);
    return builder.Finish();
}

MeshRef MakeGem()
{
    MeshBuilder builder;
    Lathe(builder, {{0, -0.44F}, {0.5F, 0.14F}, {0.3F, 0.38F}, {0, 0.38F}}, 6, Finish::Faceted);
    return builder.Finish();
}

MeshRef MakeBottle()
{
    constexpr Color POTION = Color::Hex(0xA468F5);
    constexpr Color GLASS = Color::Hex(0xDDF9FF);
    constexpr Color CORK = Color::Hex(0xDFA565);

    MeshBuilder builder;
    Lathe(builder,
          {{0, -0.5F, POTION},
           {0.24F, -0.47F, POTION},
           {0.39F, -0.27F, POTION},
           {0.36F, -0.01F, GLASS},
           {0.15F, 0.17F, GLASS},
           {0.15F, 0.32F, CORK},
           {0.17F, 0.5F, CORK},
           {0, 0.5F}},
          8, Finish::Blown);
    // The neck is narrower than both the body and the cork, so the triangles need sorting by depth
    // and the outline must not be replaced by its hull.
    return builder.Finish(false);
}

// The function is part of the type, so each shape has a `Shared` of its own.
template <MeshRef (*Make)()>
struct Shared {
    MeshRef mesh = Make();
};

} // namespace

MeshRef Quad()
{
    return Context::Get<Shared<MakeQuad>>().mesh;
}

MeshRef RoundedBox()
{
    return Context::Get<Shared<MakeRoundedBox>>().mesh;
}

MeshRef Coin()
{
    return Context::Get<Shared<MakeCoin>>().mesh;
}

MeshRef Gem()
{
    return Context::Get<Shared<MakeGem>>().mesh;
}

MeshRef Bottle()
{
    return Context::Get<Shared<MakeBottle>>().mesh;
}

} // namespace Engine::Meshes
