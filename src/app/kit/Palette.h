// The game's colours. Most come as a highlight, a base and a shade.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::App::Kit::Palette {

struct Hue {
    Color light;
    Color base;
    Color shade;

    static constexpr Hue Of(std::uint32_t light, std::uint32_t base, std::uint32_t shade)
    {
        return {Color::Hex(light), Color::Hex(base), Color::Hex(shade)};
    }
};

// Outlines, and text on light panels. Nothing is ever black.
constexpr Color INK = Color::Hex(0x2A1E45);
// Lesser text: on light panels, and on dark ones.
constexpr Color SOFT_INK = Color::Hex(0x7A6596);
constexpr Color LILAC = Color::Hex(0xC9C2F5);

constexpr Hue GREEN = Hue::Of(0xA5F273, 0x4CC44A, 0x2A9247);  // the archer; confirming
constexpr Hue ORANGE = Hue::Of(0xFFC266, 0xFF8A2B, 0xDB5526); // the bomber; fire
constexpr Hue VIOLET = Hue::Of(0xCFA6FF, 0x9B5CF0, 0x6A3BC4); // the mage; lightning
constexpr Hue GOLD = Hue::Of(0xFFF3A3, 0xFFCB30, 0xEB961C);   // the gunslinger; the main action
constexpr Hue ICE = Hue::Of(0xDDF9FF, 0x6FD6FA, 0x3A9BE0);    // the frost witch; experience
constexpr Hue RED = Hue::Of(0xFF9A8C, 0xF2474F, 0xBB2A4E);    // health, badges, titles
constexpr Hue BLUE = Hue::Of(0x7FC6FF, 0x3789F0, 0x2559C4);   // selection
constexpr Hue PINK = Hue::Of(0xFFC2DC, 0xFF6FA8, 0xD63F88);   // gems
constexpr Hue NIGHT = Hue::Of(0x625CB8, 0x3D3786, 0x28235C);  // dark panels
constexpr Hue CREAM = Hue::Of(0xFFFDF5, 0xFFF1D4, 0xEDCF9F);  // light panels

// Laid over whatever is under a popup.
constexpr Color DIMMER = Color::Hex(0x1A1146).WithAlpha(0.84F);

// Richer and deeper, for a popup that hands out a prize.
constexpr Color PRIZE_DIMMER = Color::Hex(0x231866).WithAlpha(0.9F);

} // namespace Games::Scripts::App::Kit::Palette
