// One side upgrade: more shots on some faces of a hero's die. The upgrade catalogue holds it.
#pragma once

#include "data/Prelude.h"
#include "data/upgrades/PlusSideValue.h"

namespace Games::Scripts::SOData {

struct LevelSideValue {
    int level = 1;
    // In skill bottles, as the skill book shows it while the upgrade is at this level.
    int price = 0;
    std::vector<PlusSideValue> sideValues;

    void Read(JsonObject& json);
};

struct SOSideData {
    int id = 1;
    std::string title;
    std::string description;
    std::vector<LevelSideValue> levelData;

    // For a level without a row, 0 and null.
    int GetPrice(int level) const;
    const std::vector<PlusSideValue>* GetValues(int level) const;

    void Read(JsonObject& json);
};

} // namespace Games::Scripts::SOData
