/*
 * Checks what the campaign, enemy, experience and theme tables answer, above all for levels and
 * ids without a row of their own. The tables are filled in by hand and queried directly, with no
 * file read. The theme queries take no argument: they use the level in the player's progress, so
 * it has to be set before each of them.
 */
#include "data/campaign/SOCampaign.h"
#include "data/campaign/SOExpData.h"
#include "data/campaign/SOThemesData.h"
#include "data/records/PlayerModel.h"
#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

using CampaignTableTest = Testing::EngineTest;

WaveData Wave(int number, int enemies)
{
    // Two groups per wave, so a total is right only if it adds up the groups.
    return {number, {{.amount = enemies - 1}, {.amount = 1}}};
}

TEST_F(CampaignTableTest, LevelsFallBackOnTheNearestAndThenOnTheDefaultWaves)
{
    SOCampaign campaign;
    campaign.waveByLevelInfos = {{1, {Wave(1, 5)}}, {2, {}}, {3, {Wave(1, 10), Wave(3, 20), Wave(4, 40)}}};
    EXPECT_EQ(campaign.GetTotalWave(2), 0);
    EXPECT_EQ(campaign.GetWaveData(2, 1), nullptr);

    campaign.defaultCampaignWaves = {Wave(1, 7)};
    // Levels below 1 use level 1 and 500 uses level 3, while the empty level 2 now gets the
    // default 7. Level 3 gives 10 + 20 = 30, as its wave numbered 4 lies beyond its count of
    // three.
    for (const auto& [level, enemies] : {std::pair{-2, 5}, {0, 5}, {2, 7}, {3, 30}, {500, 30}}) {
        EXPECT_EQ(campaign.GetTotalEnemyByChapter(level), enemies) << "level " << level;
    }

    // Once the numbers follow the list positions, the last wave counts too: 10 + 20 + 40 = 70.
    campaign.SyncLevelAndWaveIndexes();
    EXPECT_EQ(campaign.GetTotalEnemyByChapter(3), 70);
}

TEST_F(CampaignTableTest, TheCaptureToolCanFixTheRandomEnemy)
{
    EXPECT_LT(SOCampaign::GetRandomIdEnemyByWave(), 10);
    SOCampaign::ConnectCaptureTool([] { return 42; });
    EXPECT_EQ(SOCampaign::GetRandomIdEnemyByWave(), 42);
}

TEST_F(CampaignTableTest, UnknownEnemiesAndLevelsHaveStandIns)
{
    const SOEnemyData enemies{{{.idEnemy = 1}, {.idEnemy = 2}}};
    EXPECT_EQ(enemies.Get(2).idEnemy, 2);
    EXPECT_EQ(enemies.Get(3).idEnemy, 1);

    SOExpData experience;
    experience.levelData = {{1, 5}, {2, 9}};
    EXPECT_EQ(experience.GetExperienceForLevel(2), 9);
    EXPECT_EQ(experience.GetExperienceForLevel(3), 100000);
}

TEST_F(CampaignTableTest, ThemesComeRoundAgain)
{
    constexpr int LARGEST = std::numeric_limits<int>::max();
    struct Case {
        std::vector<int> lengths;
        int level;
        ThemeData theme;
    };
    // After the name come the theme's place in the list, its running number over all rounds and
    // the level within it. With lengths of 7, level 22 opens the second round: place 1, running
    // number 4. A theme of length 0 still takes one level, and the running number stops at the
    // largest int.
    const std::vector<Case> cases{
        {{7, 7, 7}, 0, {"", 1, 1, 1}},  {{7, 7, 7}, 7, {"", 1, 1, 7}},    {{7, 7, 7}, 8, {"", 2, 2, 1}},
        {{7, 7, 7}, 22, {"", 1, 4, 1}}, {{7, 0, 5}, 8, {"", 2, 2, 1}},    {{7, 0, 5}, 12, {"", 3, 3, 4}},
        {{7, 0, 5}, 13, {"", 1, 4, 1}}, {{0, 0, 0, 0}, 6, {"", 2, 6, 1}}, {{1, 0, 0}, LARGEST, {"", 1, LARGEST, 1}},
    };
    for (const auto& [lengths, level, theme] : cases) {
        SOThemesData themes;
        for (const int length : lengths) {
            themes.themeItems.push_back({.levelAmount = length});
        }
        PlayerModel::ProgressData().CurrentLevel = level;
        EXPECT_EQ(themes.GetThemeData(), theme) << "level " << level;
        EXPECT_EQ(themes.currentThemeData() - themes.themeItems.data(), theme.themeIndex - 1);
    }
    EXPECT_EQ(SOThemesData().currentThemeData(), nullptr);
}

} // namespace
} // namespace Games::Scripts
