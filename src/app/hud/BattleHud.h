// The template of the battle's screen, which holds the whole HUD. It is made at start-up and only hidden at home, so it
// has heard every signal of a battle by the time that it is shown.
#pragma once

namespace Games::Scripts::App {

void RegisterBattleHud();

} // namespace Games::Scripts::App
