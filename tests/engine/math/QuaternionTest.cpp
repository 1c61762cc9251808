/*
 * Checks conversions between quaternions, Euler angles and directions, above all where the angles
 * or the sideways axis are no longer unique.
 */
#include "engine/math/Quaternion.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

using Testing::IsNear;

TEST(QuaternionTest, EulerAnglesGiveBackTheSameRotationAlsoAtThePoles)
{
    for (const Vector3& angles : {Vector3(20, 130, 250), {-90, 0, 90}, {-270, 40, 0}, {-180, 0, -90}, {290, 90, 0}}) {
        const Quaternion rotation = Quaternion::Euler(angles);
        const Quaternion again = Quaternion::Euler(rotation.EulerAngles());
        // Compares a turned vector and not the angles, because different angles can mean the same
        // rotation. With x at 90 or -90, as -270 also is, y and z turn about one axis.
        EXPECT_TRUE(IsNear(again * Vector3(1, 2, 3), rotation * Vector3(1, 2, 3)));
    }
}

TEST(QuaternionTest, LookRotationTurnsTheZAxisAlongTheDirectionAlsoStraightUp)
{
    for (const Vector3& direction : {Vector3(1, 2, -3), {0, 1, 0}, {0, -1, 0}, {0, 0, -1}}) {
        EXPECT_TRUE(IsNear(Quaternion::LookRotation(direction) * Vector3(0, 0, 1), Normalized(direction)));
    }
}

} // namespace
} // namespace Engine
