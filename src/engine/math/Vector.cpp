/*
 * Lengths, distances and directions all rest on Dot, and the conversions to int all pass through
 * Saturate.
 */
#include "engine/math/Vector.h"

#include <limits>

namespace Engine {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5F;

int Saturate(double whole)
{
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a value out of range is undefined, so both are caught first. The clamp is in
    // double because a float cannot hold the largest int exactly.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

} // namespace

int RoundToInt(float value)
{
    return Saturate(std::nearbyint(value));
}

int FloorToInt(float value)
{
    return Saturate(std::floor(value));
}

int CeilToInt(float value)
{
    return Saturate(std::ceil(value));
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 the difference is -340; the nearest multiple of 360 is -360, which leaves 20.
    return std::remainder(to - from, 360.0F);
}

float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

float Dot(Vector3 a, Vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Cross(Vector3 a, Vector3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float SquaredLength(Vector2 vector)
{
    return Dot(vector, vector);
}

float SquaredLength(Vector3 vector)
{
    return Dot(vector, vector);
}

float Length(Vector2 vector)
{
    return std::sqrt(SquaredLength(vector));
}

float Length(Vector3 vector)
{
    return std::sqrt(SquaredLength(vector));
}

float Distance(Vector2 a, Vector2 b)
{
    return Length(b - a);
}

float Distance(Vector3 a, Vector3 b)
{
    return Length(b - a);
}

Vector2 Normalized(Vector2 vector)
{
    // Goes through the 3D version, so that both share one shortest length.
    return XY(Normalized(Vector3(vector, 0)));
}

Vector3 Normalized(Vector3 vector)
{
    const float length = Length(vector);
    return length > SHORTEST_DIRECTION ? vector / length : Vector3(0);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance)
{
    const float distance = Distance(from, to);
    // The first case also covers equal points, which would otherwise divide by 0. From 0 to 10
    // with a limit of 4, t is 0.4.
    return distance <= maxDistance ? to : Lerp(from, to, maxDistance / distance);
}

} // namespace Engine
