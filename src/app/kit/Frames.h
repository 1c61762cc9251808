// What a screen or a popup is built within: backdrops, the safe area, the dimmer, the dialog sheet and scroll lists.
#pragma once

#include "app/kit/Labels.h"
#include "app/kit/Pictures.h"
#include "engine/canvas/ScrollView.h"

namespace Games::Scripts::App::Kit {

// A picture such as "backdrop/hall", centred on a parent that fills the screen. It keeps its own size, and grows only
// on a screen that it would not cover.
Image& AddBackdrop(Parent parent, std::string_view key);
// The part of such a parent that no notch covers.
LayoutRect& AddSafeArea(Parent parent, std::string name = "Content");

// Makes a screen of a template's root, and gives the safe area to build in. The backdrop covers the whole screen and
// keeps taps from the battlefield; without a key there is none, as for the battle's own screen.
LayoutRect& FrameScreen(Parent root, std::string_view backdropKey = {});

// Makes a popup of a template's root, and gives the safe area to build in. A dimmer keeps taps from all that is under
// it; the content pops in and out, also while a battle is paused; and from the moment it closes it takes no taps.
LayoutRect& FramePopup(Parent root, Color dimmer = Palette::DIMMER);

// A cream sheet in a violet rim, with a title ribbon over its top edge. What is added to it stays 70 from the sides,
// 110 from the top and 90 from the bottom.
LayoutRect& AddDialog(Parent parent, std::string_view title, Vector2 size, RibbonColor color = RibbonColor::Red);

// A list that is dragged up and down. Its `content` is a column that grows with the rows added to it.
ScrollView& AddScrollList(Parent parent, std::string name, Spot spot, float gap,
                          Insets padding = Insets::Symmetric(0, 24));
// A bar along the right edge of a list.
Scrollbar& AddScrollbar(ScrollView& list);

} // namespace Games::Scripts::App::Kit
