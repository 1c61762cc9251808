// A placement in space: where the three axes point, with their scale, and where the origin lies.
#pragma once

#include "engine/math/Quaternion.h"

namespace Engine {

struct Affine {
    Vector3 xAxis{1, 0, 0};
    Vector3 yAxis{0, 1, 0};
    Vector3 zAxis{0, 0, 1};
    Vector3 origin{0};

    static Affine Compose(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 TransformVector(Vector3 vector) const { return xAxis * vector.x + yAxis * vector.y + zAxis * vector.z; }
    Vector3 TransformPoint(Vector3 point) const { return origin + TransformVector(point); }

    // A placement that is scaled to nothing has no inverse; every point then comes back as the origin.
    Vector3 InverseTransformPoint(Vector3 point) const;

    // `inner` placed within this one.
    Affine operator*(const Affine& inner) const;
};

} // namespace Engine
