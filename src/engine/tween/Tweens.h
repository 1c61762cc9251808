// Makes tweens: of any value, and of an object's placement.
#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {

class SceneObject;

// Whether a rotation takes the shorter way to its angles, or turns through their whole difference.
enum class Turn { Shortest, Full };

namespace Tweens {

// The general form: `begin` runs when the tween starts and gives the function that writes each eased progress.
Tween Custom(const Tracked& target, float duration, std::function<Tween::Apply()> begin);

// From whatever `get` reads when the tween starts.
template <class T, class Getter, class Setter>
Tween To(const Tracked& target, Getter get, Setter set, T end, float duration)
{
    return Custom(target, duration,
                  [=] { return [=, start = T(get())](float t) { set(t == 1 ? end : Lerp(start, end, t)); }; });
}

template <class T, class Setter>
Tween FromTo(const Tracked& target, T start, T end, float duration, Setter set)
{
    return To(target, [start] { return start; }, set, end, duration);
}

Tween DelayedCall(const Tracked& owner, float seconds, Tween::Callback callback);

Tween Move(SceneObject& object, Vector3 position, float duration);
Tween MoveY(SceneObject& object, float y, float duration);
Tween LocalMove(SceneObject& object, Vector3 position, float duration);
Tween LocalMoveY(SceneObject& object, float y, float duration);
Tween LocalMoveZ(SceneObject& object, float z, float duration);
// From where it stands through the world points, along straight segments at an even pace.
Tween Path(SceneObject& object, std::vector<Vector3> points, float duration);

Tween Scale(SceneObject& object, Vector3 scale, float duration);
Tween Scale(SceneObject& object, float scale, float duration);
Tween ScaleX(SceneObject& object, float x, float duration);

Tween LocalRotate(SceneObject& object, Vector3 eulerAngles, float duration, Turn turn = Turn::Shortest);
Tween LocalRotateBy(SceneObject& object, Vector3 eulerAngles, float duration);

// Both swing about the present scale, `vibrato` times a second, fade out and end where they began.
Tween PunchScale(SceneObject& object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakeScale(SceneObject& object, Vector3 strength, float duration, int vibrato = 10, float randomness = 90);

// Kills the tweens and sequences that were made for that target. A step ends only with its sequence.
void KillAll(const Tracked& target);

// Reserves room; more can still play.
void SetCapacity(std::size_t tweens, std::size_t sequences);
std::size_t PlayingCount();

// For the application.
void Update();

} // namespace Tweens
} // namespace Engine
