// The toast and the notify bar, with the templates of their items.
#pragma once

#include "app/scenes/Stage.h"

namespace Games::Scripts::App {

void AddToast(const Stage& stage);
void AddNotifyBar(const Stage& stage);

} // namespace Games::Scripts::App
