#include "battle/feedback/DamageTextTween.h"

#include "engine/core/Random.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr float RISE_SPREAD = 0.25F;
constexpr float SIDEWAYS_SPREAD = 0.5F;
constexpr float SCALE_SPREAD = 0.15F;

float Spread(float amount)
{
    return Random::Range(-amount, amount);
}

// Where a number was spawned, and the top of its rise, both in the space of its parent.
struct Way {
    Vector3 spot;
    Vector3 peak;
};

// Up and growing, a pause, then back down to the spot while shrinking to nothing in half the time, driven by the
// linear progress of the whole. Each leg starts from where the number is when it begins, as a sequence's steps would.
// It flies in the space of its parent, a holder that stays where it is: a burst keeps a thousand numbers in the air,
// and that spares each of them turning the world into its parent's space every frame.
class Flight final {
public:
    Flight(SceneObject& number, Way way, float peakScale, float moveDuration, float waitDuration)
        : _number(&number),
          _moveDuration(moveDuration),
          _fallStart(moveDuration + waitDuration),
          _duration(Duration(moveDuration, waitDuration)),
          _start(number.LocalPosition()),
          _startScale(number.LocalScale()),
          _spot(way.spot),
          _peak(way.peak),
          _peakScale(peakScale)
    {
    }

    // Up, the pause, and down.
    static float Duration(float moveDuration, float waitDuration) { return 2 * moveDuration + waitDuration; }

    void operator()(float progress)
    {
        const float seconds = progress * _duration;
        if (!_hasRisen) {
            const float eased = Evaluate(Ease::OutQuad, Share(seconds, _moveDuration));
            _number->SetLocalPosition(Eased(_start, _peak, eased));
            _number->SetLocalScale(Eased(_startScale, _peakScale, eased));
            _hasRisen = eased == 1;
        }
        if (seconds + Time::TOLERANCE < _fallStart) {
            return;
        }
        if (!std::exchange(_isFalling, true)) {
            _fallFrom = _number->LocalPosition();
            _shrinkFrom = _number->LocalScale();
        }
        const float falling = seconds - _fallStart;
        const float fall = Evaluate(Ease::InQuad, Share(falling, _moveDuration));
        _number->SetLocalPosition(Eased(_fallFrom, _spot, fall));
        if (!_hasShrunk) {
            const float shrink = Evaluate(Ease::InQuad, Share(falling, _moveDuration / 2));
            _number->SetLocalScale(Eased(_shrinkFrom, Vector3(0), shrink));
            _hasShrunk = shrink == 1;
        }
    }

private:
    static float Share(float seconds, float duration) { return duration > 0 ? Clamp01(seconds / duration) : 1; }
    // Exactly the end once the ease is complete, as a tween ends.
    static Vector3 Eased(Vector3 from, Vector3 to, float eased) { return eased == 1 ? to : Lerp(from, to, eased); }

    // Where the flight is comes first, which is all that a number waiting at its peak reads.
    SceneObject* _number;
    float _moveDuration;
    float _fallStart;
    float _duration;
    bool _hasRisen = false;
    bool _isFalling = false;
    bool _hasShrunk = false;
    Vector3 _start;
    Vector3 _startScale;
    Vector3 _spot;
    Vector3 _peak;
    Vector3 _peakScale;
    Vector3 _fallFrom{0};
    Vector3 _shrinkFrom{0};
};

Vector3 InParentSpace(const SceneObject& number, Vector3 point)
{
    const SceneObject* parent = number.Parent();
    return parent != nullptr ? parent->LocalToWorld().InverseTransformPoint(point) : point;
}

} // namespace

void DamageTextTween::SpawnDamageText(Vector3 position, std::string_view text, Color color, bool isCrit)
{
    SceneObject& number = Object();
    number.SetPosition(position);
    number.SetLocalScale(1);
    damageTextPrefab->SetText(std::string(isCrit ? "<sprite=0>" : "").append(text));
    damageTextPrefab->color = color;

    const float rise = moveDistance + Spread(RISE_SPREAD);
    const float sideways = Spread(SIDEWAYS_SPREAD);
    const float scale = scaleFactor + Spread(SCALE_SPREAD);

    const Way way{number.LocalPosition(), InParentSpace(number, position + Vector3(sideways, rise, 0))};

    _sequence.Kill();
    _sequence =
        Tweens::Custom(*this, Flight::Duration(moveDuration, waitDuration),
                       [this, &number, way, scale] { return Flight(number, way, scale, moveDuration, waitDuration); })
            .SetEase(Ease::Linear)
            .OnComplete([this] { VelPool::DeSpawn(*this); });
}

} // namespace Games::Scripts::Core::Battle
