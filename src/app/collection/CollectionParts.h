// The parts that the hero screens and the skill book have in common.
#pragma once

#include "app/kit/Kit.h"
#include "engine/effects/ParticleEffect.h"

namespace Games::Scripts::App {

// How far below the top of the safe area the middle of a page's title lies.
constexpr float PAGE_TITLE_DROP = Kit::COUNTER_BAR_HEIGHT + 84;
// A price that the player cannot pay. It is light enough to read on a coloured button.
constexpr Color SHORT_PRICE_COLOR = Color::Hex(0xFF6B66);

Label& AddPageTitle(Kit::Parent page, std::string_view title);
// A burst of stars, to be played after a purchase.
ParticleEffect& AddPurchaseBurst(Kit::Parent parent, Kit::Spot spot);

} // namespace Games::Scripts::App
