// The saves that trials start from.
#pragma once

#include <array>

namespace Soak {

class Chance;
class Game;

constexpr std::array RECORD_KEYS{"PlayerProgressData", "CastleData", "CurrencyData", "HeroData"};

enum class SaveKind {
    Fresh,
    Rich,       // much to spend, many cards, and heroes to unlock
    Outmatched, // the same, far deeper into the campaign than its weapons can bear
};

// Starts the game on a new save of that kind.
void StartOnNewSave(Game& game, SaveKind kind, Chance& chance);

} // namespace Soak
