// The text styles, and the parts that are mainly text.
#pragma once

#include "app/kit/Palette.h"
#include "app/kit/Placement.h"
#include "engine/canvas/Label.h"

namespace Games::Scripts::App::Kit {

// Vary one of the styles below: `Text::LABEL.Sized(52).In(Palette::GOLD.base).Aligned(Anchor::LEFT)`.
struct TextLook {
    float size = 44;
    Color color = Colors::WHITE;
    bool isOutlined = true;
    bool wraps = false;
    Vector2 alignment = Anchor::CENTER;

    constexpr TextLook Sized(float newSize) const { return {newSize, color, isOutlined, wraps, alignment}; }
    constexpr TextLook In(Color newColor) const { return {size, newColor, isOutlined, wraps, alignment}; }
    constexpr TextLook Wrapped() const { return {size, color, isOutlined, true, alignment}; }
    constexpr TextLook Aligned(Vector2 anchor) const { return {size, color, isOutlined, wraps, anchor}; }
};

namespace Text {

// White with an ink rim: for pictures, colours and dark panels.
constexpr TextLook DISPLAY{96};
constexpr TextLook TITLE{68};
constexpr TextLook HEADING{54};
constexpr TextLook LABEL{44};
constexpr TextLook SMALL{34};

// Plain ink: for light panels. The body wraps.
constexpr TextLook INK_HEADING{54, Palette::INK, false};
constexpr TextLook INK_LABEL{44, Palette::INK, false};
constexpr TextLook BODY{34, Palette::INK, false, true};

} // namespace Text

// A text that is too large for its spot shrinks. Without a width the label is as wide as its text (for rows, and for
// centred texts), and without a height it is one line tall.
Label& AddLabel(Parent parent, std::string name, Spot spot, std::string_view text = {}, TextLook look = Text::LABEL);

// Each of these makes an image with a label on it, and gives the label; the image is on the label's parent object.

enum class RibbonColor { Red, Blue, Grey };
// 760 by 160.
Label& AddRibbon(Parent parent, std::string name, Spot spot, std::string_view title,
                 RibbonColor color = RibbonColor::Red);
// A small violet pill, 300 by 72.
Label& AddCaption(Parent parent, std::string name, Spot spot, std::string_view text = {});
// A blue hexagon for a number, 104 by 104.
Label& AddLevelBadge(Parent parent, std::string name, Spot spot, std::string_view text = {});

} // namespace Games::Scripts::App::Kit
