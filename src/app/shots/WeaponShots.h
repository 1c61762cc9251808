// The templates of what the heroes' fifteen weapons and the ranged enemies fire.
#pragma once

namespace Games::Scripts::App {

void RegisterWeaponShots();

} // namespace Games::Scripts::App
