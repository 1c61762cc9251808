/*
 * Shows the amount and icon of the hero last passed to RefreshView. Change signals arrive for any
 * hero and are filtered by `currentHeroId`.
 */
#include "screens/counters/HeroCurrencyView.h"

#include "data/looks/SOSpriteGame.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "foundation/helpers/GameExtension.h"

namespace Games::Scripts::UI {

// Enabling does not read the amount again, so changes missed while disabled appear only with
// RefreshView or the next signal.
void HeroCurrencyView::WhenEnabled()
{
    GameSignal::OnHeroCurrencyChange.AddListener(this, &HeroCurrencyView::OnChangeHeroCurrency);
}

void HeroCurrencyView::WhenDisabled()
{
    GameSignal::OnHeroCurrencyChange.RemoveListener(this, &HeroCurrencyView::OnChangeHeroCurrency);
}

void HeroCurrencyView::RefreshView(int heroId)
{
    // Must be set before the call below, which ignores any hero but the current one.
    currentHeroId = heroId;
    heroCurrencyImg->sprite = SOSpriteGame::Instance()->GetCurrencyIcon(heroId);
    // Without a sprite an image is a white square.
    heroCurrencyImg->SetEnabled(static_cast<bool>(heroCurrencyImg->sprite));
    OnChangeHeroCurrency(heroId, static_cast<float>(PlayerModel::CurrencyData().GetHeroCurrency(heroId).Amount));
}

void HeroCurrencyView::OnChangeHeroCurrency(int heroId, float newValue)
{
    if (heroId == currentHeroId) {
        heroCurrencyTxt->SetText(GameExtension::FormatMoneyK(newValue));
    }
}

} // namespace Games::Scripts::UI
