// Counts what is alive each time that the game has come to rest at home, to see that it levels off.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Soak {

class Census final {
public:
    // A pool is as large as its fullest moment so far, and new levels and heroes bring new pools.
    enum class Pools { MayGrow, MustLevelOff };

    // Returns the counts as a line of text.
    std::string Take();
    // Judges the later half of the counts: in the earlier one, screens and pools are still being made.
    void RequireLevelledOff(Pools pools) const;

private:
    std::map<std::string, std::vector<std::size_t>> _counts;
};

} // namespace Soak
