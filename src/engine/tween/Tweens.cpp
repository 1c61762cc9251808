/*
 * Builds the ready-made tweens on `Custom`, which hands a timeline to the player and wraps it in a
 * handle. Moves and scales go through `AllAxes` or `OneAxis`, rotations through `TurnBy`, and
 * punches and shakes through `SwingScale`. Their begin functions read the object's state when the
 * tween starts, not when it is made, and return the function that writes each progress. Objects
 * are held by reference, and each is also the tween's target, so that nothing is written once it
 * has ended.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Timeline.h"

namespace Engine::Tweens {
namespace {

constexpr int X = 0;
constexpr int Y = 1;
constexpr int Z = 2;

// A getter and setter pair, so that one helper serves position, local position and scale.
struct Property {
    Vector3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vector3);
};

constexpr Property POSITION{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property LOCAL_POSITION{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property LOCAL_SCALE{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

Tween AllAxes(SceneObject& object, Property property, Vector3 end, float duration)
{
    const auto get = [&object, property] { return (object.*property.get)(); };
    const auto set = [&object, property](Vector3 value) { (object.*property.set)(value); };
    return To(object, get, set, end, duration);
}

Tween OneAxis(SceneObject& object, Property property, int axis, float end, float duration)
{
    const auto get = [&object, property, axis] { return (object.*property.get)()[axis]; };
    const auto set = [&object, property, axis](float value) {
        // Read anew on each write, so that tweens on the other axes can run at the same time.
        Vector3 whole = (object.*property.get)();
        whole[axis] = value;
        (object.*property.set)(whole);
    };
    return To(object, get, set, end, duration);
}

Tween TurnBy(SceneObject& object, float duration, const std::function<Vector3(Vector3)>& turnFrom)
{
    // `turnFrom` is asked once, at the start; every later write adds a share of that fixed turn to
    // the starting angles.
    return Custom(object, duration, [&object, turnFrom] {
        const Vector3 start = object.LocalEulerAngles();
        return [&object, start, turn = turnFrom(start)](float t) { object.SetLocalEulerAngles(start + turn * t); };
    });
}

int SwingCount(float duration, int vibrato)
{
    // At least one swing out and one back: 10 a second for 0.5 seconds gives 5, but for 0.1
    // seconds gives 2, not 1.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Swings the scale to each offset in turn, each weaker than the last, and back to rest.
Tween SwingScale(SceneObject& object, float duration, int swings, const std::function<Vector3(int)>& offsetOf)
{
    // The first and last offsets stay zero, so the scale leaves from rest and returns to it. With
    // 5 swings, the four between them have strengths 1, 0.8, 0.6 and 0.4.
    std::vector<Vector3> offsets(static_cast<std::size_t>(swings) + 1, Vector3(0));
    for (int swing = 0; swing + 1 < swings; ++swing) {
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        // `offsetOf` is called only here, before the tween is returned, so it may refer to the
        // caller's locals.
        offsets[static_cast<std::size_t>(swing) + 1] = offsetOf(swing) * strength;
    }
    const auto begin = [&object, offsets, swings] {
        return [&object, offsets, swings, rest = object.LocalScale()](float t) {
            const float place = t * static_cast<float>(swings);
            // With 5 swings, t = 0.5 is place 2.5: swing 2, halfway, which eases to 0.75 of the
            // way from offset 2 to offset 3. At t = 1 the clamp keeps swing 4, whose end is the
            // last offset.
            const auto swing = static_cast<std::size_t>(std::clamp(static_cast<int>(place), 0, swings - 1));
            const float within = Evaluate(Ease::OutQuad, place - static_cast<float>(swing));
            object.SetLocalScale(rest + Lerp(offsets[swing], offsets[swing + 1], within));
        };
    };
    // Each swing is eased by itself, so the whole must run linearly to keep the swings equally
    // long.
    return Custom(object, duration, begin).SetEase(Ease::Linear);
}

} // namespace

Tween Custom(const Tracked& target, float duration, std::function<Tween::Apply()> begin)
{
    return Tween(Timeline::Play(target, duration, std::move(begin)));
}

Tween DelayedCall(const Tracked& owner, float seconds, Tween::Callback callback)
{
    // Without a begin function nothing is written; the tween only lets the time pass and then
    // completes.
    return Custom(owner, seconds, {}).OnComplete(std::move(callback));
}

Tween Move(SceneObject& object, Vector3 position, float duration)
{
    return AllAxes(object, POSITION, position, duration);
}

Tween MoveY(SceneObject& object, float y, float duration)
{
    return OneAxis(object, POSITION, Y, y, duration);
}

Tween LocalMove(SceneObject& object, Vector3 position, float duration)
{
    return AllAxes(object, LOCAL_POSITION, position, duration);
}

Tween LocalMoveY(SceneObject& object, float y, float duration)
{
    return OneAxis(object, LOCAL_POSITION, Y, y, duration);
}

Tween LocalMoveZ(SceneObject& object, float z, float duration)
{
    return OneAxis(object, LOCAL_POSITION, Z, z, duration);
}

Tween Path(SceneObject& object, std::vector<Vector3> points, float duration)
{
    return Custom(object, duration, [&object, points = std::move(points)] {
        const Vector3 start = object.Position();
        float length = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            length += Distance(i == 0 ? start : points[i - 1], points[i]);
        }
        return [&object, points, start, length](float t) {
            Vector3 position = start;
            // Walks the path from its start on every write, spending the distance covered so far.
            // With segments of 3 and 1, t = 0.9 gives 3.6: the whole first segment, then 0.6 of
            // the second.
            float left = length * t;
            for (auto point = points.begin(); point != points.end() && left > 0; ++point) {
                // Measured before the move, which changes `position`. A segment longer than what
                // is left makes `left` negative and ends the walk.
                const float segment = Distance(position, *point);
                position = MoveTowards(position, *point, left);
                left -= segment;
            }
            object.SetPosition(position);
        };
    });
}

Tween Scale(SceneObject& object, Vector3 scale, float duration)
{
    return AllAxes(object, LOCAL_SCALE, scale, duration);
}

Tween Scale(SceneObject& object, float scale, float duration)
{
    return Scale(object, Vector3(scale), duration);
}

Tween ScaleX(SceneObject& object, float x, float duration)
{
    return OneAxis(object, LOCAL_SCALE, X, x, duration);
}

Tween LocalRotate(SceneObject& object, Vector3 eulerAngles, float duration, Turn turn)
{
    return TurnBy(object, duration, [end = eulerAngles, turn](Vector3 start) {
        // From 350 to 10 degrees, the shortest turn is +20, while the full one is -340.
        const Vector3 shortest(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z));
        return turn == Turn::Full ? end - start : shortest;
    });
}

Tween LocalRotateBy(SceneObject& object, Vector3 eulerAngles, float duration)
{
    return TurnBy(object, duration, [eulerAngles](Vector3) { return eulerAngles; });
}

Tween PunchScale(SceneObject& object, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return SwingScale(object, duration, SwingCount(duration, vibrato),
                      [=](int swing) { return swing % 2 == 0 ? punch : -punch * elasticity; });
}

Tween ShakeScale(SceneObject& object, Vector3 strength, float duration, int vibrato, float randomness)
{
    float angle = Random::Range(0.0F, 360.0F);
    return SwingScale(object, duration, SwingCount(duration, vibrato), [&](int) {
        // Half a turn puts each swing roughly opposite the last, off by up to `randomness`
        // degrees. The angle carries over from swing to swing.
        angle += 180 + Random::Range(-randomness, randomness);
        return strength * Vector3(std::cos(Radians(angle)), std::sin(Radians(angle)), std::cos(Radians(angle)));
    });
}

} // namespace Engine::Tweens
