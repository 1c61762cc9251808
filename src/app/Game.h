// The game as a whole: what turns a running engine into Pipkeep.
#pragma once

namespace Games::Scripts::App {

constexpr const char* TITLE = "Pipkeep";

// Gives the window its title and its icon.
void DressWindow();

// Registers every template, table and scene, connects the layers and loads the loading scene, which leads on to the
// main scene by itself.
void StartGame();

} // namespace Games::Scripts::App
