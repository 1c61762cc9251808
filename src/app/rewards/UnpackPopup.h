// The template of the popup in which a card is flipped after a win.
#pragma once

namespace Games::Scripts::App {

void RegisterUnpackPopup();

} // namespace Games::Scripts::App
