#include "screens/hud/HealthCastleBattleView.h"

#include "data/signals/GameSignal.h"
#include "foundation/helpers/GameExtension.h"

namespace Games::Scripts::UI {

void HealthCastleBattleView::WhenCreated()
{
    GameSignal::Battle::OnUpdateHealthCastle.AddListener(this, &HealthCastleBattleView::UpdateHealthBar);
    GameSignal::Battle::OnEndBattle.AddListener(this, &HealthCastleBattleView::OnEndBattle);
    GameSignal::Battle::OnHitCastle.AddListener(this, &HealthCastleBattleView::OnHitCastle);
    GameSignal::Battle::OnStartBattle.AddListener(this, &HealthCastleBattleView::OnStartBattle);
}

void HealthCastleBattleView::UpdateHealthBar(const BaseStat& stat) const
{
    healthText->SetText("HP " + GameExtension::FormatMoneyK(stat.currentValue) + "/"
                        + GameExtension::FormatMoneyK(stat.initValue));
    UpdateFill(stat.initValue > 0 ? Clamp01(stat.currentValue / stat.initValue) : 0);
}

void HealthCastleBattleView::OnHitCastle() const
{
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
