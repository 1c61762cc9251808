// Lets the battle open the screens and popups of the layer above it.
#pragma once

namespace Games::Scripts::App {

void ConnectBattleScreens();

} // namespace Games::Scripts::App
