// The parts that show an amount: bars, counters and stars.
#pragma once

#include "app/kit/Labels.h"
#include "app/kit/Pictures.h"

namespace Games::Scripts::App::Kit {

struct Bar {
    Image& trough;
    // Set its fill amount; it starts full.
    Image& fill;
    // Centred on the bar, and empty at first.
    Label& text;
};

// 600 by 56, and any height from 20 up.
Bar AddBar(Parent parent, std::string name, Spot spot, Color color);

struct Counter {
    Image& pill;
    Image& icon;
    Label& amount;
};

// A dark pill, 280 by 76, with an icon over its left end. The icon sticks out by about 25.
Counter AddCounter(Parent parent, std::string name, Spot spot, std::string_view iconKey = {});

struct Stars {
    Image& strip;
    // From left to right, each over an empty socket: hide those that are not earned.
    std::vector<Handle<Image>> lit;
};

// A dark strip, 64 tall and as wide as its stars need.
Stars AddStars(Parent parent, std::string name, Spot spot, int count = 5);

} // namespace Games::Scripts::App::Kit
