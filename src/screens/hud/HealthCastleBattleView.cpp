/*
 * Shows the castle's health as text and as a bar, both worked out from the stat that comes with
 * the signal, and plays a clip on each hit. It listens from creation on and asks for nothing by
 * itself. The end of a battle empties the bar but leaves the text as it was.
 */
#include "screens/hud/HealthCastleBattleView.h"

#include "data/signals/GameSignal.h"
#include "foundation/helpers/GameExtension.h"

#include <cmath>

namespace Games::Scripts::UI {
namespace {

// Damage and regeneration leave fractions, and the last blow less than nothing. A castle that stands never reads 0.
std::string HealthText(float health)
{
    // Before formatting, 0.2 is rounded up to 1 and -3 becomes 0.
    return GameExtension::FormatMoneyK(health > 0 ? std::ceil(health) : 0);
}

} // namespace

void HealthCastleBattleView::WhenCreated()
{
    GameSignal::Battle::OnUpdateHealthCastle.AddListener(this, &HealthCastleBattleView::UpdateHealthBar);
    GameSignal::Battle::OnEndBattle.AddListener(this, &HealthCastleBattleView::OnEndBattle);
    GameSignal::Battle::OnHitCastle.AddListener(this, &HealthCastleBattleView::OnHitCastle);
    GameSignal::Battle::OnStartBattle.AddListener(this, &HealthCastleBattleView::OnStartBattle);
}

void HealthCastleBattleView::UpdateHealthBar(const BaseStat& stat) const
{
    healthText->SetText("HP " + HealthText(stat.currentValue) + "/" + HealthText(stat.initValue));
    // 150 of 200 fills 0.75 of the bar. The clamp catches health below 0, and the check a stat
    // whose initial value is 0.
    UpdateFill(stat.initValue > 0 ? Clamp01(stat.currentValue / stat.initValue) : 0);
}

void HealthCastleBattleView::OnHitCastle() const
{
    // Shown first, because the start and the end of a battle leave the effect hidden.
    GameExtension::Show(*hitEffect);
    hitEffect->Play(HIT_CLIP);
}

void HealthCastleBattleView::OnStartBattle() const
{
    GameExtension::Hide(*hitEffect);
}

void HealthCastleBattleView::OnEndBattle() const
{
    GameExtension::Hide(*hitEffect);
    UpdateFill(0);
}

} // namespace Games::Scripts::UI
