// The template of the battle's choice of cards, with the rates at which they are drawn.
#pragma once

namespace Games::Scripts::App {

void RegisterUpgradePopup();

} // namespace Games::Scripts::App
