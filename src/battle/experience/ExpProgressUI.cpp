/*
 * Shows the experience as a text and a bar for as long as it is enabled. It listens for changes
 * and also reads the controller once on enabling, because a signal sent earlier would not reach
 * it.
 */
#include "battle/experience/ExpProgressUI.h"

#include "battle/experience/ExpController.h"
#include "data/signals/GameSignal.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

#include <fmt/format.h>

namespace Games::Scripts::Core::Battle {

void ExpProgressUI::WhenEnabled()
{
    GameSignal::UI::OnExpChange.AddListener(this, &ExpProgressUI::OnChangeExp);

    // The HUD comes up behind the flash, after the battle has announced its first figures.
    const ExpController& experience = ExpController::Instance();
    OnChangeExp(experience.CurrentExp(), experience.ExpRequired());
}

void ExpProgressUI::WhenDisabled()
{
    GameSignal::UI::OnExpChange.RemoveListener(this, &ExpProgressUI::OnChangeExp);
}

void ExpProgressUI::OnChangeExp(float current, float required) const
{
    // Both figures are rounded down for the text alone: 7.9 of 10 reads "7 / 10" while the bar
    // fills to 0.79.
    expText->SetText(fmt::format("{0} / {1}", FloorToInt(current), FloorToInt(required)));
    // The requirement is 0 until a battle has started, and the bar is then empty instead of
    // dividing by zero.
    expProgressBar->SetFillAmount(required > 0 ? current / required : 0);
}

} // namespace Games::Scripts::Core::Battle
