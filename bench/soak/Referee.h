// Watches a running game, and after each frame holds it to the rules that no way of playing may break. The monkey
// owns it.
#pragma once

#include "engine/core/Handle.h"
#include "soak/CardCheck.h"
#include "soak/Ledger.h"

#include <optional>

namespace Engine {
class Button;
}

namespace Soak {

class Referee final : public Engine::Tracked {
public:
    // The game stands at home.
    explicit Referee(Tally& tally);

    void CheckFrame();

    // From the fight button until the player is sent home again.
    bool IsAway() const { return _battle.has_value(); }
    const Ledger& Books() const { return _ledger; }

private:
    struct Battle {
        int endings = 0;
        int revives = 0;
        bool hasResult = false;
        float shareAtFall = 0;
    };

    // How long something that should soon pass has lasted, in unscaled seconds.
    class Patience final {
    public:
        bool RunsOut(bool isLasting, double seconds);

    private:
        std::optional<double> _since;
    };

    void OnStartBattle();
    void OnEndBattle();
    void OnRevive();
    void OnHome();

    void CheckResult();
    void CheckPause();
    void CheckCounters();

    // What holds the battle still in a frame.
    struct Pause {
        bool isUpgrading = false;
        bool isReviving = false;
        bool isInSettings = false;
        bool isClaiming = false;

        bool operator==(const Pause&) const = default;
    };

    Tally& _tally;
    Ledger _ledger;
    CardCheck _cards;
    // The double button of the result, once its taps are watched.
    Engine::Handle<Engine::Button> _watchedDouble;
    std::optional<Battle> _battle;
    bool _wasResultOpen = false;
    // Of the last frame, while something that pauses is on show.
    std::optional<Pause> _pause;
    std::vector<float> _frozenField;
    Patience _idleField;
    Patience _wrongCounter;
};

} // namespace Soak
