/*
 * Checks that the built-in meshes are closed, then draws a die and looks for its body, its faces
 * and its outline at chosen points. The outline is tested by walking outwards from the centre, so
 * a gap in any sampled direction fails. Sheared cameras are included because they move points up
 * the screen by their height.
 */
#include "engine/render/DrawingTest.h"
#include "engine/render/SortingGroup.h"

namespace Testing {
namespace {

using namespace Engine;
using Colors::GREEN;
using Colors::RED;

using MeshShapes = EngineTest;
using MeshDrawing = DrawingTest;

TEST_F(MeshShapes, AreClosedSoThatTheirOutlinesHaveNoGaps)
{
    for (const MeshRef& mesh : {Meshes::RoundedBox(), Meshes::Coin(), Meshes::Gem(), Meshes::Bottle()}) {
        EXPECT_FALSE(mesh->triangles.empty());
        // In a closed mesh each edge belongs to two triangles, and each triangle has three edges.
        // A tetrahedron, for example, has 4 triangles and 6 edges: 2 * 6 = 3 * 4.
        EXPECT_EQ(2 * mesh->edges.size(), 3 * mesh->triangles.size());
    }
}

TEST_F(MeshDrawing, ADieShowsItsColourItsOutlineAndOnlyTheFacesTurnedToTheCamera)
{
    SceneObject& die = Make<SortingGroup>("Die").Object();
    auto& body = die.Add<MeshRenderer>(Meshes::RoundedBox(), Material::Create(BLUE));
    const auto addFace = [&die](Color color, float turn) {
        SpriteRenderer& face = Square(color, {}, 1);
        face.size = Vector2(0.3F);
        face.isOneSided = true;
        face.Object().SetParent(&die);
        face.Object().SetLocalEulerAngles({0, turn, 0});
        // Moves the face out by half the die's width along its own direction: to z = -0.5, towards
        // the camera, for a turn of 0, and to 0.5 for 180.
        face.Object().SetLocalPosition(face.Object().LocalRotation() * Vector3(0, 0, -0.5F));
        return &face;
    };
    SpriteRenderer* front = addFace(RED, 0);
    addFace(GREEN, 180);
    die.SetLocalScale(10);

    EXPECT_TRUE(Shows(RED));
    // Scaled by 10, a face reaches 1.5 from the centre and the body 5, so 2.5 shows the body and
    // 5.1 its outline. The point at 4.95 each way is empty because the corner is rounded.
    EXPECT_TRUE(Shows(BLUE, {2.5F, 0, 0}));
    EXPECT_TRUE(Shows(body.inkColor, {5.1F, 0, 0}));
    EXPECT_TRUE(Shows(BLACK, {4.95F, 4.95F, 0}));
    die.SetLocalEulerAngles({180, 0, 0});
    EXPECT_TRUE(Shows(GREEN));
    die.SetLocalEulerAngles({});
    // With the front face off, the body must cover the green face at the back.
    front->SetEnabled(false);
    EXPECT_TRUE(Shows(BLUE));
}

TEST_F(MeshDrawing, ADieKeepsItsWholeOutlineHoweverItIsTurned)
{
    auto& die = Make<MeshRenderer>();
    die.mesh = Meshes::RoundedBox();
    die.inkColor = RED;
    die.Object().SetLocalScale(10);
    camera->depthShear = 0.3F;

    for (const Vector3& angles : {Vector3(-4, 13, 0), Vector3(-90, 13, 0), Vector3(86, 13, 90), Vector3(30, 40, 50)}) {
        die.Object().SetLocalEulerAngles(angles);
        const Picture picture = Capture::WholeScreen();
        for (int degrees = 0; degrees < 360; degrees += 3) {
            // One of 120 directions. The walk starts at the middle of the 200 by 300 screen and
            // stays inside it with 98 pixels at the most.
            const Vector2 outwards = XY(Quaternion::AboutZ(static_cast<float>(degrees)) * Vector3(1, 0, 0));
            int inked = 0;
            for (int pixels = 0; pixels < 99; ++pixels) {
                const Color seen = ColorAt(picture, Vector2(100, 150) + outwards * static_cast<float>(pixels));
                inked += seen.r > 0.4F && seen.g < 0.1F ? 1 : 0;
            }
            ASSERT_GE(inked, 5) << "at " << degrees << " degrees, turned by " << angles.x;
        }
    }
}

TEST_F(MeshDrawing, HeightShowsWhereTheCameraSaysItDoes)
{
    camera->depthShear = 0.5F;
    camera->Object().SetPosition({1, 2, -10});
    // The shear raises the square by 12 * 0.5 = 6 units, so it shows about y = 6 and leaves the
    // origin empty. It is drawn although its z lies behind the camera's own, at -10.
    Square(RED, {0, 0, -12});
    EXPECT_TRUE(Shows(RED, {0, 0, -12}));
    EXPECT_TRUE(Shows(RED, {0, 6, 0}));
    EXPECT_TRUE(Shows(BLACK));
}

} // namespace
} // namespace Testing
