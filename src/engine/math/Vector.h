// Vectors and the arithmetic around them. In the world x points right, y up and z away from the camera.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;

constexpr float PI = 3.14159265358979F;

constexpr float Radians(float degrees)
{
    return degrees * PI / 180;
}

constexpr float Degrees(float radians)
{
    return radians * 180 / PI;
}

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0F, 1.0F);
}

// Not clamped: a `t` outside 0 to 1 carries on past the ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

// Halves go to the even neighbour; what does not fit an int saturates.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// The turn from one angle to another by the shorter way, from -180 to 180 degrees.
float DeltaAngle(float from, float to);

float Dot(Vector2 a, Vector2 b);
float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
float SquaredLength(Vector2 vector);
float SquaredLength(Vector3 vector);
float Length(Vector2 vector);
float Length(Vector3 vector);
float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);

// The unit vector, or zero for a vector no longer than 1e-5.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);

inline Vector2 XY(Vector3 vector)
{
    return {vector.x, vector.y};
}

} // namespace Engine
