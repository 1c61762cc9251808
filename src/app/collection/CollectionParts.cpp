/*
 * Builds the title ribbon and the star burst that the collection's pages share, so that they look
 * alike on each.
 */
#include "app/collection/CollectionParts.h"

namespace Games::Scripts::App {

using namespace Kit;

Label& AddPageTitle(Parent page, std::string_view title)
{
    return AddRibbon(page, "Title", AtTop({0, -PAGE_TITLE_DROP}, {700, 160}), title, RibbonColor::Blue);
}

ParticleEffect& AddPurchaseBurst(Parent parent, Spot spot)
{
    // Speeds and sizes are in the canvas's units, hence far larger than those on the battlefield.
    // The unscaled clock lets the stars fly even while game time stands still.
    auto& burst = AddBox(parent, "Burst", spot)
                      .Add<ParticleEffect>(ParticleSettings{
                          .sprites = {MenuSprite("sparkle"), MenuSprite("icon-star")},
                          .burst = 18,
                          .shape = EmitterShape::Ring(50),
                          .lifetime = {0.45F, 0.75F},
                          .speed = {350, 900},
                          .drag = 4,
                          .gravity = {0, -300},
                          .size = {36, 72},
                          .spin = {-240, 240},
                          .sizeOverLife = {{0, 0.5F}, {0.2F, 1}, {1, 0.3F}},
                          .movesWithObject = true,
                          .clock = Clock::Unscaled,
                      });
    // Otherwise the burst would go off each time its slot or screen is shown.
    burst.playsWhenEnabled = false;
    return burst;
}

} // namespace Games::Scripts::App
