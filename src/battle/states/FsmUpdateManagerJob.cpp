/*
 * Spreads the enemies' state ticks over several frames. Each frame a parallel job marks a window
 * of the list, then a plain loop ticks the marked enemies and the window moves on. The flag array
 * follows the enemy count and is released when the component is disabled.
 */
#include "battle/states/FsmUpdateManagerJob.h"

#include "battle/characters/BaseCharacter.h"
#include "battle/control/BattleController.h"
#include "battle/states/BaseCharacterStateMachine.h"
#include "engine/jobs/ParallelFor.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr int BATCH_SIZE = 64;

struct FsmMarkJob {
    std::span<bool> ShouldUpdate;
    int StartIndex;
    int UpdateCount;

    void operator()(int index) const
    {
        ShouldUpdate[static_cast<std::size_t>(index)] = index >= StartIndex && index < StartIndex + UpdateCount;
    }
};

int EnemyCount()
{
    return static_cast<int>(BattleController::CharacterEnemys().size());
}

} // namespace

void FsmUpdateManagerJob::WhenEnabled()
{
    _shouldUpdate = NativeArray<bool>(EnemyCount());
}

void FsmUpdateManagerJob::Update()
{
    const int count = EnemyCount();
    if (count == 0) {
        return;
    }
    const int windowSize = std::min(unitsPerFrame, count);
    MarkWindow(count, windowSize);

    // The factor makes up for skipped frames. With 40 enemies and 10 per frame the windows start
    // at 0, 10, 20 and 30, so an enemy is ticked every fourth frame with factor 4; with 7 enemies
    // all are ticked each frame with factor 1.
    const int factor = std::max(count / unitsPerFrame, 1);
    const CharacterList& enemies = BattleController::CharacterEnemys();
    // A tick may end a life or the battle, so both lengths are read afresh.
    for (int i = 0; i < _shouldUpdate.Length() && i < std::ssize(enemies); ++i) {
        if (_shouldUpdate[i]) {
            enemies[static_cast<std::size_t>(i)]->Fsm().Tick(factor);
        }
    }
    // A window that reaches the end sends the next one back to 0, also when the list has shrunk
    // below the start.
    _currentIndex = _currentIndex + windowSize < count ? _currentIndex + windowSize : 0;
}

void FsmUpdateManagerJob::MarkWindow(int enemyCount, int windowSize)
{
    if (_shouldUpdate.Length() != enemyCount) {
        _shouldUpdate = NativeArray<bool>(enemyCount);
    }
    // The wait is needed because the caller reads the flags straight afterwards.
    ParallelFor(enemyCount, BATCH_SIZE, FsmMarkJob{_shouldUpdate.Span(), _currentIndex, windowSize}).Wait();
}

} // namespace Games::Scripts::Core::Battle
