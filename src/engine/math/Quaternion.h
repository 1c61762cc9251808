// A rotation. Euler angles are in degrees and turn about z, then x, then y.
#pragma once

#include "engine/math/Vector.h"

namespace Engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion AboutZ(float degrees);

    // Turns the z axis along `forward`, keeping the y axis as near to `up` as it can be.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

    static Quaternion Slerp(Quaternion from, Quaternion to, float t);

    // Each from 0 up to 360.
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }

    // The right-hand rotation is made first.
    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 vector) const;
    bool operator==(const Quaternion&) const = default;
};

} // namespace Engine
