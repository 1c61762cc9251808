// A number of shots on one face of a die: what an upgrade adds to it, or what it starts with.
#pragma once

#include "foundation/json/JsonReader.h"

namespace Games::Scripts {

constexpr int DIE_FACES = 6;

struct PlusSideValue {
    // Ten seconds of shooting on a single roll.
    static constexpr int MOST_SHOTS = 100;

    // From 1.
    int sideIndex = 1;
    int amount = 1;

    void Read(JsonObject& json)
    {
        json.Read("sideIndex", sideIndex, Between(1, DIE_FACES));
        json.Read("amount", amount, Between(0, MOST_SHOTS));
    }

    bool operator==(const PlusSideValue&) const = default;
};

} // namespace Games::Scripts
