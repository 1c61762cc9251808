// The templates of the reward pickups. Each of these registers one, and gives it.
#pragma once

#include "data/records/CurrencyType.h"
#include "screens/pickups/Pickup3D.h"

namespace Games::Scripts::App {

Template<UI::Currency3D> RegisterCurrencyPickup(CurrencyType type);
// A coin in the colour of the hero's die, with the hero's token on both sides.
Template<UI::Currency3D> RegisterTokenPickup(int heroId);
Template<UI::HeroPeace3D> RegisterPiecePickup();

// The length in the world of one canvas unit, which differs by device. Pickups are sized like the interface under them.
float CanvasUnit();

} // namespace Games::Scripts::App
