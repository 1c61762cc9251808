// The frame driver of the enemies' state machines. It ticks a window of them each frame and slides the window on, so a
// crowd costs no more than a handful. Its object in the main scene is shown while a fight runs.
#pragma once

#include "engine/jobs/NativeArray.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::Core::Battle {

class FsmUpdateManagerJob final : public Component {
public:
    // At least 1.
    int unitsPerFrame = 10;

private:
    void WhenEnabled() override;
    void WhenDisabled() override { _shouldUpdate.Release(); }
    void Update() override;

    void MarkWindow(int enemyCount, int windowSize);

    NativeArray<bool> _shouldUpdate;
    int _currentIndex = 0;
};

} // namespace Games::Scripts::Core::Battle
