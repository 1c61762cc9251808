// The sorting orders of the battlefield, from the ground up.
#pragma once

namespace Games::Scripts::App::FieldOrder {

constexpr int GROUND = -100;
constexpr int ZONES = -50;
constexpr int SHADOWS = -40;
constexpr int CASTLE = -2;
// Up to the enemies' order.
constexpr int HEROES = 1;
// Among themselves they sort by where their feet are.
constexpr int ENEMIES = 20;
constexpr int STATUS_MARKS = 25;
constexpr int HEALTH_BARS = 30;
constexpr int SHOTS = 40;
constexpr int EFFECTS = 50;
constexpr int LIGHTNING = 55;
constexpr int DAMAGE_NUMBERS = 60;
constexpr int UPGRADE_BACKDROP = 100;

} // namespace Games::Scripts::App::FieldOrder
