// Poison in an enemy, whose health bar is green for as long as it works.
#pragma once

#include "battle/status/DamageOverTimeStatus.h"

#include <optional>

namespace Engine {
class SpriteRenderer;
}

namespace Games::Scripts::Core::Battle {

class PoisonStatus final : public DamageOverTimeStatus {
public:
    PoisonStatus() : DamageOverTimeStatus(StatusEffectType::Poison) {}

    void ApplyEffect() override;
    void RemoveEffect() override;

    void ChangeHpBarColor(Color color);
    void RestoreHpBarColor();

private:
    Routine IPoison() { return ITick(Colors::GREEN); }
    SpriteRenderer* HpBarFill() const;

    // Set while the bar wears our colour.
    std::optional<Color> _originalHpColor;
};

} // namespace Games::Scripts::Core::Battle
