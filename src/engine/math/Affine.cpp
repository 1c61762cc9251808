/*
 * Builds placements, nests them, and takes points back out of them.
 */
#include "engine/math/Affine.h"

#include <limits>

namespace Engine {

Affine Affine::Compose(Vector3 position, Quaternion rotation, Vector3 scale)
{
    Affine placement{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
    // Without a turn the axes stay exactly as scaled.
    if (rotation != Quaternion{}) {
        placement.xAxis = rotation * placement.xAxis;
        placement.yAxis = rotation * placement.yAxis;
        placement.zAxis = rotation * placement.zAxis;
    }
    return placement;
}

Vector3 Affine::InverseTransformPoint(Vector3 point) const
{
    // The volume that the axes span; it is 0 when they are flattened.
    const float volume = Dot(xAxis, Cross(yAxis, zAxis));
    if (std::abs(volume) < std::numeric_limits<float>::min()) {
        return Vector3(0);
    }
    const Vector3 offset = point - origin;
    // Cramer's rule, which also holds for skewed axes. With scales 2, 3 and 4 the volume is 24,
    // and an offset of 2 along x gives 2 * 12 / 24 = 1.
    return Vector3(Dot(offset, Cross(yAxis, zAxis)), Dot(offset, Cross(zAxis, xAxis)), Dot(offset, Cross(xAxis, yAxis)))
           / volume;
}

Affine Affine::operator*(const Affine& inner) const
{
    return {TransformVector(inner.xAxis), TransformVector(inner.yAxis), TransformVector(inner.zAxis),
            TransformPoint(inner.origin)};
}

} // namespace Engine
