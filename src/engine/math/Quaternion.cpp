/*
 * Leaves products, axis turns and slerps to GLM, converting on the way in and out, and works out
 * Euler angles and turned vectors itself. The formulas for those two hold only for quaternions of
 * unit length.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

glm::quat ToGlm(Quaternion rotation)
{
    // This glm::quat constructor takes w first, whereas Quaternion keeps it last.
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

Quaternion FromGlm(glm::quat rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// Rounding leaves "no turn" a hair below 0, which must not read as a full one.
float ToTurn(float radians)
{
    // So -90 becomes 270, while -0.0005 becomes 0 and not 359.9995.
    constexpr float ROUNDING = 1e-3F;
    const float degrees = Degrees(radians);
    return degrees < -ROUNDING ? degrees + 360 : std::max(degrees, 0.0F);
}

} // namespace

Quaternion Quaternion::Euler(Vector3 degrees)
{
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AboutZ(degrees.z);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    return FromGlm(glm::angleAxis(Radians(degrees), Normalized(axis)));
}

Quaternion Quaternion::AboutZ(float degrees)
{
    return AngleAxis(degrees, {0, 0, 1});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 zAxis = Normalized(forward);
    if (zAxis == Vector3(0)) {
        return {};
    }
    Vector3 xAxis = Normalized(Cross(up, zAxis));
    // Looking along `up` leaves no sideways direction, so one is picked: x, or z when forward
    // itself leans towards x.
    if (xAxis == Vector3(0)) {
        xAxis = std::abs(zAxis.x) < 0.5F ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
    }
    return FromGlm(glm::normalize(glm::quat_cast(glm::mat3(xAxis, Cross(zAxis, xAxis), zAxis))));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t)
{
    // The clamp stops t at either end, and glm::slerp takes the shorter arc.
    return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))));
}

Vector3 Quaternion::EulerAngles() const
{
    constexpr float NEAR_POLE = 0.99999F;
    // The sine of the turn about x. Beyond NEAR_POLE, within about 0.26 degrees of vertical, x
    // snaps to 90 or 270, which also keeps rounding from handing asin a value above 1.
    const float sinX = 2 * (w * x - y * z);
    if (std::abs(sinX) > NEAR_POLE) {
        // Pointing straight up or down, y and z turn about the same axis: y takes all of it.
        const float turn = std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z));
        return {sinX > 0 ? 90 : 270, ToTurn(turn), 0};
    }
    return {ToTurn(std::asin(sinX)), ToTurn(std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y))),
            ToTurn(std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)))};
}

Quaternion Quaternion::operator*(Quaternion other) const
{
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Quaternion::operator*(Vector3 vector) const
{
    // Gives the same as q * v * inverse(q) with two cross products.
    const Vector3 axis(x, y, z);
    const Vector3 twist = Cross(axis, vector) * 2.0F;
    return vector + twist * w + Cross(axis, twist);
}

} // namespace Engine
