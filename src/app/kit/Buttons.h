// The parts that are tapped. Each clicks and dips under the finger, also while a battle is paused, and is at least 120
// units each way to the touch. Those in a colour turn grey while they are not interactable.
#pragma once

#include "app/kit/Labels.h"
#include "app/kit/Pictures.h"
#include "engine/canvas/ShineSweep.h"
#include "ui/buttons/ButtonTavo.h"
#include "ui/selection/CustomSelectButton.h"

namespace Games::Scripts::App::Kit {

constexpr float MIN_TOUCH_SIZE = 120;

// Gold is the main action of a screen, green confirms or buys, blue is neutral and red gives something up.
enum class ButtonColor { Gold, Green, Blue, Red, Grey };

// Makes a button of any part, such as a card or a tab, once it has its size. The press scales the part's object from 1.
Button& MakeButton(Parent part);

// 480 by 160. Its text is sized to its height, which may be as little as 78.
Button& AddButton(Parent parent, std::string name, Spot spot, ButtonColor color, std::string_view text);
// The label of a button that `AddButton` made.
Label& TextOf(const Button& button);
// A gleam for the face of a large button, which shows once it is played.
ShineSweep& AddShine(const Button& button);

struct PriceButton {
    Button& button;
    // The icon and the price are centred together in this row; what else is added to it joins them.
    RowLayout& row;
    Image& icon;
    Label& price;
    // Null without a heading.
    Label* heading;
};

// An icon and an amount: 260 by 100, or 440 by 190 with a heading such as "Upgrade" above them.
PriceButton AddPriceButton(Parent parent, std::string name, Spot spot, ButtonColor color, std::string_view iconKey,
                           std::string_view heading = {});

// A square one, 128 by 136, in blue or red.
Button& AddIconButton(Parent parent, std::string name, Spot spot, std::string_view iconKey,
                      ButtonColor color = ButtonColor::Blue);

// A switch, 176 by 96. It shows what `SetIsSelect` last said, at first off.
UI::CustomSelectButton& AddToggle(Parent parent, std::string name, Spot spot);

} // namespace Games::Scripts::App::Kit
