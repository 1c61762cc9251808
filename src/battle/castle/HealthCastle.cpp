/*
 * Shows the castle's health as a whole number and a fill; `Init` fills the bar but leaves the text
 * to the first update.
 */
#include "battle/castle/HealthCastle.h"

#include "battle/camera/CameraController.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace Games::Scripts::Core::Battle {

void HealthCastle::Init(const BaseStat& /*stat*/) const
{
    _canvas->SetWorldCamera(&CameraController::CameraGame());
    UpdateFill(1);
}

void HealthCastle::UpdateHealthBar(const BaseStat& stat) const
{
    // Rounded down, so 0.6 shows 0 though the castle still stands.
    txtHealth->SetText(std::to_string(std::max(FloorToInt(stat.currentValue), 0)));
    UpdateFill(stat.initValue > 0 ? Clamp01(stat.currentValue / stat.initValue) : 0);
}

void HealthCastle::UpdateFill(float value) const
{
    fillImage->SetFillAmount(value);
}

} // namespace Games::Scripts::Core::Battle
