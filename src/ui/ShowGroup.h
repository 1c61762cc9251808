// Shows or hides a UI group whole: what is hidden takes no taps either.
#pragma once

#include "engine/canvas/UiGroup.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

inline void SetShown(UiGroup& group, bool isShown)
{
    group.SetAlpha(isShown ? 1 : 0);
    group.SetReceivesPointer(isShown);
    group.SetInteractable(isShown);
}

} // namespace Games::Scripts::UI
