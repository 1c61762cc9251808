// The situations in which the game is measured. Each runs in a process of its own, on a new save, and throws when the
// game does not come into that situation.
#pragma once

namespace Speed {

class TimedGame;

// By the wall clock, from the start of the process until the fight button takes a tap, and each frame from the first
// picture on.
void MeasureStart(TimedGame& game);

// Every frame of a newcomer's look at each home page, first battle, doubled reward and card.
void MeasureFirstRound(TimedGame& game);

// That many enemies, who never fall, under the fire of four heroes with all their weapons and skills.
void MeasureBattle(TimedGame& game, int enemyCount);

// A battle of many waves fought to its win by those heroes, with the cards of each level-up claimed, from its first
// enemy on.
void MeasureFight(TimedGame& game);

// 450 pickups on the result popup, while they pile up.
void MeasurePickups(TimedGame& game);

// The memory in use at home after each of 50 battles. It does not draw, which would take an hour.
void MeasureLongPlay(TimedGame& game);

} // namespace Speed
