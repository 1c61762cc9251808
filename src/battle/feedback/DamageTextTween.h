// A pooled damage number: it rises from the hit and grows, waits, falls back shrinking and returns to the pool.
#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Engine {
class TextRenderer;
}

namespace Games::Scripts::Core::Battle {

class DamageTextTween final : public Component {
public:
    void SpawnDamageText(Vector3 position, std::string_view text, Color color, bool isCrit);

    Handle<TextRenderer> damageTextPrefab;
    float moveDistance = 1;
    float scaleFactor = 1.5F;
    float moveDuration = 0.5F;
    float waitDuration = 1;

private:
    void WhenDisabled() override { _sequence.Kill(); }

    // The whole flight as one tween, which costs a crowd of numbers far less than a sequence of four tweens each.
    Tween _sequence;
};

} // namespace Games::Scripts::Core::Battle
