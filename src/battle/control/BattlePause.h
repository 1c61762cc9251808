// The one owner of the battle's pause. Whatever interrupts a battle holds it for a reason; time runs only while no
// reason is held, and interruptions that come together take their turns. A battle's end lets go of them all.
#pragma once

#include <functional>

namespace Games::Scripts::Core::Battle {

enum class PauseReason {
    Upgrade, // from the request for a choice until its last claim is done
    Revive,
    Settings,
};

namespace BattlePause {

// Pauses at once, and calls `show` as soon as no earlier reason is held. Does nothing when the reason is already held
// or waiting, or when the battle has ended.
void Request(PauseReason reason, std::function<void()> show);

// The same for what is on show already.
void Hold(PauseReason reason);

// Shows what waits next, or else lets the battle go on.
void Release(PauseReason reason);
void ReleaseAll();

bool IsHeld();
// Also while it waits for its turn.
bool IsHeld(PauseReason reason);

} // namespace BattlePause
} // namespace Games::Scripts::Core::Battle
