// The templates of the five heroes. A hero is only its weapons: the slot shows its portrait and its die.
#pragma once

namespace Games::Scripts::App {

void RegisterHeroTemplates();

} // namespace Games::Scripts::App
