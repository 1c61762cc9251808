// Counts what is alive each time that the game has come to rest at home, to see that it levels off.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Soak {

class Game;

// What the run had reached when a census was taken: the views built so far, and what the home pages show of the
// heroes and their cards. At the same stage, the game has the same things to show, and so the same to keep alive.
using Stage = std::string;

struct Moment {
    Stage stage;
    std::size_t count;
};

// Whether the count keeps setting records among the moments at the same stage. A leak grows with every battle or every
// opening of a page, while a view built for the first time, or an entry for something unlocked, comes with a new stage.
bool KeepsRising(std::span<const Moment> moments);

class Census final {
public:
    // A pool is as large as its fullest moment so far, and new levels and heroes bring new pools.
    enum class Pools { MayGrow, MustLevelOff };

    // Shows each home page, so that each shows what the player has now, and lets them settle. Returns the counts as a
    // line of text.
    std::string Take(Game& game);
    void RequireLevelledOff(Pools pools) const;

private:
    std::map<std::string, std::vector<Moment>> _moments;
};

} // namespace Soak
