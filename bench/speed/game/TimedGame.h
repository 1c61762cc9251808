// The real game, drawn off screen at its full size and with its sound, which can record what each frame costs.
#pragma once

#include "game/GameHarness.h"

namespace Speed {

class TimedGame final : public Testing::GameHarness {
public:
    TimedGame();

    // Goes through the loading scene at a player's frame rate, since the engine prepares its drawing there.
    void Load();
    // Throws if the game has logged an exception: a broken game may well be a quick one.
    void RequireNoExceptions();

    bool isRecording = false;

private:
    void StepFrame() override;
};

} // namespace Speed
