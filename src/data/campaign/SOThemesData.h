// The themes that the campaign passes through, round and round, from `content/data/themes.json`.
#pragma once

#include "data/campaign/SOEnemyData.h"
#include "engine/render/Material.h"
#include "foundation/singletons/ScriptableObjectSingleton.h"

namespace Games::Scripts::SOData {

struct SOThemeItem {
    // How many campaign levels it lasts.
    int levelAmount = 7;
    std::string nameTheme;
    // The ground; its picture is the material's sprite.
    MaterialRef themeMaterial;
    Template<Core::Battle::BaseCastle> playerCastlePrefab;
    SOData::SOEnemyData SOEnemyData;

    void Read(JsonObject& json);
};

// Where a campaign level falls among the themes. All three numbers count from 1.
struct ThemeData {
    std::string name;
    int themeIndex = 0;
    // Counts on when the themes come round again.
    int realThemeIndex = 0;
    int themeLevel = 0;

    bool operator==(const ThemeData&) const = default;
};

class SOThemesData final : public ScriptableObjectSingleton<SOThemesData> {
public:
    // These answer nothing only for a table without themes, which a loaded one never is.
    std::optional<ThemeData> GetThemeData(int currentLevel) const;
    // For the player's current level.
    std::optional<ThemeData> GetThemeData() const;
    const SOThemeItem* currentThemeData() const;

    void Read(JsonObject& json);

    std::vector<SOThemeItem> themeItems;
};

} // namespace Games::Scripts::SOData
