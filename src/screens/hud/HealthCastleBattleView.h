// The castle's health bar in the HUD, and the flash that tells of a hit.
#pragma once

#include "data/stats/BaseStat.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class HealthCastleBattleView final : public Component {
public:
    static constexpr const char* HIT_CLIP = "Hit";

    void UpdateFill(float value) const { fillRenderer->SetFillAmount(value); }

    Handle<Image> fillRenderer;
    Handle<Label> healthText;
    // On the flash's object, with a clip named `HIT_CLIP`.
    Handle<ClipPlayer> hitEffect;

private:
    void WhenCreated() override;

    void UpdateHealthBar(const BaseStat& stat) const;
    void OnHitCastle() const;
    void OnStartBattle() const;
    void OnEndBattle() const;
};

} // namespace Games::Scripts::UI
