/*
 * Keeps the battle speed apart from the engine's time scale, so a pause can set the scale to 0 and
 * continuing can restore the speed.
 */
#include "foundation/time/TimeController.h"

namespace Games::Scripts {

float TimeController::GameSpeed()
{
    return Instance().gameSpeed;
}

void TimeController::SetGameSpeed(float speed)
{
    Instance().gameSpeed = speed;
}

void TimeController::PauseBattle()
{
    Time::SetScale(0);
}

void TimeController::ContinueBattle()
{
    Time::SetScale(GameSpeed());
}

void TimeController::NoBattleTime()
{
    Time::SetScale(1);
}

} // namespace Games::Scripts
