// Pauses and resumes a battle through the engine's time scale. A manager of the main scene.
#pragma once

#include "foundation/singletons/MonoSingleton.h"

namespace Games::Scripts {

class TimeController final : public MonoSingleton<TimeController> {
public:
    static float GameSpeed();
    // Counts from the next `ContinueBattle`.
    static void SetGameSpeed(float speed);

    void PauseBattle();
    void ContinueBattle();
    void NoBattleTime();

    // The time scale of a running battle.
    float gameSpeed = 1;
};

} // namespace Games::Scripts
