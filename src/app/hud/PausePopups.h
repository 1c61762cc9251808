// The templates of the two popups that interrupt a battle: the settings, and the offer to revive.
#pragma once

namespace Games::Scripts::App {

void RegisterPausePopups();

} // namespace Games::Scripts::App
