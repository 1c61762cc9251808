// The face of an upgrade card, as the battle's choice, the skill book and the unpacked cards all show it.
#pragma once

#include "app/kit/Kit.h"
#include "battle/upgrades/CardPictures.h"
#include "battle/upgrades/SideUpgrade.h"

namespace Games::Scripts::App {

// A card may be as short as 620, which takes from its window alone. To make it narrower, scale its object.
constexpr Vector2 CARD_SIZE{340, 760};

// Whether the faces show how many shots they have now. Outside a battle they have none.
enum class FaceCounts { Shown, Hidden };

struct CardFace {
    // The card itself, on which all the rest lies. Its sprite is to be a hero's `cardBG`.
    Image& bg;
    Label& title;
    // The room for the picture, and the cream panel under it.
    LayoutRect& window;
    LayoutRect& panel;
    Kit::Stars stars;
    // Both are in the window: show one of them.
    Core::Battle::SideUpgrade& sideUpgrade;
    Core::Battle::SpecialUpgrade& specialUpgrade;
    // Fills the panel.
    Label& description;
};

CardFace AddCardFace(Kit::Parent parent, std::string name, Kit::Spot spot, FaceCounts counts);

// Up to three rows of a die face and its gain, in a room of 280 by 300.
Core::Battle::SideUpgrade& AddFaceRows(Kit::Parent parent, Kit::Spot spot, FaceCounts counts);

} // namespace Games::Scripts::App
