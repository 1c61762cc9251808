// The game's sound service as the main scene holds it: which clips each type plays, and how loud.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::App {

// Puts the audio manager and its music source on the object, under the player's settings.
void BuildGameSound(SceneObject& object);

} // namespace Games::Scripts::App
