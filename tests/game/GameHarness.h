// Runs the whole game without a window, on a save of its own. Like the engine's harness it knows no test framework, so
// the tools use it too.
#pragma once

#include "harness/Harness.h"
#include "harness/Pointer.h"

namespace Testing {

class GameHarness : public Harness {
public:
    // Starts the engine and the game, or restarts them on the same save, and leaves the game at its loading scene.
    void Launch();
    // The same, then steps until the main scene stands and its first screen is uncovered. Throws if that never comes.
    void StartGame();

    // Steps until no screen switch is under way and the cover is gone. Throws if that never comes.
    void FinishTransition();
};

// The shapes of screen that every layout must suit. Choose one before the game is started.
enum class Device { Phone, TallPhoneWithNotch, Tablet };
void UseDevice(Harness& harness, Device device);

} // namespace Testing
