// The nine enemies, each under "enemy/" and its name.
#pragma once

namespace Games::Scripts::App {

void RegisterEnemyTemplates();

} // namespace Games::Scripts::App
