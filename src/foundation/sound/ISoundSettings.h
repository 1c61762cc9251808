// The player's two switches as the sound service sees them. They are stored a layer above, so the scene that holds the
// service hands it an implementation.
#pragma once

#include "engine/signal/Signal.h"
#include "foundation/Prelude.h"

namespace Games::Scripts {

class ISoundSettings {
public:
    virtual ~ISoundSettings() = default;

    virtual bool IsMusicOn() const = 0;
    virtual bool IsSoundOn() const = 0;
    // The music setting's change signal.
    virtual Signal<bool>& MusicChanged() = 0;
};

} // namespace Games::Scripts
