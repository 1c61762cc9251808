// The fixture of a road through the whole game, walked by taps from a fresh save. The waves, the enemies and the
// experience are the test's own, so that a battle is short and ends the same way however the game is tuned.
#pragma once

#include "data/records/PlayerModel.h"
#include "game/Reach.h"
#include "game/ScriptedPlayer.h"
#include "support/GameTest.h"

namespace Testing {

using namespace Games::Scripts;

class RoadTest : public GameTest {
protected:
    // What the first level pays for a win.
    static constexpr int WIN_GOLD = 6;
    static constexpr int WIN_GEMS = 1;
    static constexpr int WIN_BOTTLES = 20;
    static constexpr int WIN_TOKENS = 40;
    static constexpr int WIN_PIECES = 2;

    RoadTest() { frameTime = 1.0 / 30; }

    // Two small waves that fall to any hit and do no harm, and that are worth one level-up.
    static void SendWeaklings();
    // The same waves, but nothing kills them and one blow of theirs fells the castle.
    static void SendGiants();

    // These read the store, not the records that the game has in hand.
    static int StoredLevel() { return PlayerProgressData::Create().CurrentLevel; }
    static int Stored(CurrencyType type) { return CurrencyData::Create().GetCurrency(type).Amount; }
    static int StoredTokens(int heroId);
    static std::vector<std::string> StoredRecords();

    // The fight page with its bar, and nothing left of a battle.
    void ExpectHome();
};

} // namespace Testing
