/*
 * Keeps the interruptions in a queue held by the Context, in order of arrival, with the front one
 * on show. Each change to the queue ends in Advance, which continues the clock if the queue is
 * empty, and otherwise pauses it and shows the front entry.
 */
#include "battle/control/BattlePause.h"

#include "battle/control/BattleController.h"
#include "foundation/time/TimeController.h"

namespace Games::Scripts::Core::Battle::BattlePause {
namespace {

struct Interruption {
    PauseReason reason;
    // Empty once it is on show.
    std::function<void()> show;
};

struct Queue {
    std::vector<Interruption> interruptions;
};

std::vector<Interruption>& Interruptions()
{
    return Context::Get<Queue>().interruptions;
}

void Advance()
{
    if (Interruptions().empty()) {
        TimeController::Instance().ContinueBattle();
        return;
    }
    TimeController::Instance().PauseBattle();
    // Taking the callback out leaves it empty, so when a second reason queues up behind this one,
    // Advance runs again without opening the same popup twice.
    if (const auto show = std::exchange(Interruptions().front().show, {})) {
        show();
    }
}

} // namespace

void Request(PauseReason reason, std::function<void()> show)
{
    if (!IsHeld(reason) && BattleController::StateBattle() != BattleState::EndBattle) {
        Interruptions().push_back({reason, std::move(show)});
        Advance();
    }
}

void Hold(PauseReason reason)
{
    Request(reason, {});
}

void Release(PauseReason reason)
{
    std::erase_if(Interruptions(), [reason](const Interruption& held) { return held.reason == reason; });
    Advance();
}

void ReleaseAll()
{
    Interruptions().clear();
    Advance();
}

bool IsHeld()
{
    return !Interruptions().empty();
}

bool IsHeld(PauseReason reason)
{
    return std::ranges::find(Interruptions(), reason, &Interruption::reason) != Interruptions().end();
}

} // namespace Games::Scripts::Core::Battle::BattlePause
