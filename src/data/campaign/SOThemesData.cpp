/*
 * Maps a campaign level to a theme by laying the themes end to end and repeating them. CycleLength
 * gives the levels in one round; GetThemeData splits the level into whole rounds and a remainder,
 * then walks the themes until the remainder falls inside one.
 */
#include "data/campaign/SOThemesData.h"

#include "data/json/AssetFields.h"
#include "data/json/ListFields.h"
#include "data/records/PlayerModel.h"
#include "foundation/helpers/Saturate.h"

namespace Games::Scripts::SOData {
namespace {

int CycleLength(const std::vector<SOThemeItem>& themes)
{
    int length = 0;
    for (const SOThemeItem& theme : themes) {
        length = SaturatingAdd(length, std::max(theme.levelAmount, 0));
    }
    // When no theme gives a length, each lasts one level, so a round is as long as the list.
    return length > 0 ? length : static_cast<int>(themes.size());
}

} // namespace

void SOThemeItem::Read(JsonObject& json)
{
    json.Read("levelAmount", levelAmount, AtLeast(0));
    json.Read("nameTheme", nameTheme);
    json.Require("themeMaterial", themeMaterial);
    json.Require("playerCastlePrefab", playerCastlePrefab);
    json.Require("SOEnemyData", SOEnemyData);
}

// With two themes of 7 levels, level 16 has 15 levels behind it: one full round of 14 and position
// 1. That gives themeIndex 1, realThemeIndex 2 + 1 = 3 and themeLevel 2. Levels below 1 count as
// level 1.
std::optional<ThemeData> SOThemesData::GetThemeData(int currentLevel) const
{
    if (themeItems.empty()) {
        return std::nullopt;
    }

    const int cycleLength = CycleLength(themeItems);
    const int levelsBehind = std::max(currentLevel, 1) - 1;
    // Computed in 64 bits, since themes times rounds may exceed an int; Saturate narrows the sum
    // later.
    const std::int64_t themesOfEarlierCycles = std::ssize(themeItems) * (levelsBehind / cycleLength);

    int position = levelsBehind % cycleLength;
    int themeIndex = 1;
    for (const SOThemeItem& theme : themeItems) {
        // At least 1, to agree with the one level per theme that CycleLength assumes when no
        // lengths are given.
        const int span = std::max(theme.levelAmount, 1);
        if (position < span) {
            return ThemeData{theme.nameTheme, themeIndex, Saturate(themesOfEarlierCycles + themeIndex), position + 1};
        }
        position -= span;
        ++themeIndex;
    }
    return ThemeData{themeItems.front().nameTheme, 1, 1, 1};
}

std::optional<ThemeData> SOThemesData::GetThemeData() const
{
    return GetThemeData(PlayerModel::ProgressData().CurrentLevel);
}

const SOThemeItem* SOThemesData::currentThemeData() const
{
    const std::optional<ThemeData> theme = GetThemeData();
    // themeIndex counts from 1, the list from 0.
    return theme ? &themeItems.at(static_cast<std::size_t>(theme->themeIndex) - 1) : nullptr;
}

void SOThemesData::Read(JsonObject& json)
{
    RequireEntries(json, "themeItems", themeItems);
}

} // namespace Games::Scripts::SOData
