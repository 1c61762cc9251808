/*
 * Puts a wave and a total into one wording, with both numbers given by the caller or read from the
 * battle's controller.
 */
#include "screens/hud/WaveText.h"

#include "battle/control/BattleController.h"

#include <fmt/format.h>

namespace Games::Scripts::UI {

std::string WaveText(int wave, int totalWave)
{
    return fmt::format("Wave {}/{}", wave, totalWave);
}

std::string CurrentWaveText()
{
    const auto& battle = Core::Battle::BattleController::Instance();
    return WaveText(battle.CurrentWave(), battle.TotalWave());
}

} // namespace Games::Scripts::UI
