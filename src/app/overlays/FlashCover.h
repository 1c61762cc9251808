// The cover behind which screens are switched.
#pragma once

#include "app/scenes/Stage.h"

namespace Games::Scripts::App {

void AddFlashCover(const Stage& stage);

} // namespace Games::Scripts::App
