// Everything that the player's four records hold, as one flat list of numbers that is easy to compare.
#pragma once

#include "data/records/CurrencyType.h"

#include <cstdint>
#include <map>
#include <string>

namespace Soak {

enum class Asset {
    Level,
    CastleLevel,
    Currency,
    Tokens,
    Pieces,
    Hero,
    Weapon,
    WeaponLevel,
    Side,
    SideLevel,
    Skill,
    SkillLevel,
};

struct Item {
    Asset asset;
    int heroId = 0;
    // Of the currency, weapon, side upgrade or skill.
    int id = 0;

    static Item Of(Games::Scripts::CurrencyType type) { return {Asset::Currency, 0, static_cast<int>(type)}; }
    auto operator<=>(const Item&) const = default;
};

class Holdings final {
public:
    // As the running game has them, and as its store has.
    static Holdings InMemory();
    static Holdings InStore();

    // What is unlocked counts 1.
    int operator[](Item item) const;
    void Set(Item item, int value);
    // Stops at the largest amount that a record holds.
    void Add(Item item, std::int64_t amount);

    // The items that differ, with the values that they have in `later`.
    std::map<Item, int> ChangesTo(const Holdings& later) const;
    std::string DescribeChangesTo(const Holdings& later) const;

    bool operator==(const Holdings&) const = default;

private:
    // Without those at their first value, since merely looking at a hero or a card adds such entries to the records.
    std::map<Item, int> _values;
};

} // namespace Soak
