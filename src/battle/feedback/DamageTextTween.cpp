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

    _sequence.Kill();
    _sequence = Sequence(*this);
    _sequence.Append(Tweens::Move(number, position + Vector3(sideways, rise, 0), moveDuration))
        .Join(Tweens::Scale(number, scale, moveDuration))
        .AppendInterval(waitDuration)
        .Append(Tweens::Move(number, position, moveDuration).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(number, 0.0F, moveDuration / 2).SetEase(Ease::InQuad))
        .OnComplete([this] { VelPool::DeSpawn(*this); });
}

} // namespace Games::Scripts::Core::Battle
