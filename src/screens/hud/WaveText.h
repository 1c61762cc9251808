// The wording of the wave counter.
#pragma once

#include <string>

namespace Games::Scripts::UI {

std::string WaveText(int wave, int totalWave);
// Of the battle that is running.
std::string CurrentWaveText();

} // namespace Games::Scripts::UI
