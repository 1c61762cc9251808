// The counter of one hero's own currency. Unlike the wallet's counters, it follows every change while it is shown.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class HeroCurrencyView final : public Component {
public:
    void RefreshView(int heroId);
    void OnChangeHeroCurrency(int heroId, float newValue);

    Handle<Image> heroCurrencyImg;
    Handle<Label> heroCurrencyTxt;
    int currentHeroId = 0;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Games::Scripts::UI
