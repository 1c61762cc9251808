/*
 * Starts the real game and checks that its shipped tables agree with each other. Most checks
 * gather the ids or levels of a table with IdsOf and compare them as multisets, which ignores
 * order but notices a missing, an extra or a repeated entry. The tables are read through their
 * instances, so the fixture first waits until the data holder has loaded.
 */
#include "app/Game.h"
#include "data/campaign/SOCampaign.h"
#include "data/campaign/SOThemesData.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/looks/SOSpriteGame.h"
#include "data/looks/SOVFXData.h"
#include "data/records/HeroData.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "support/EngineTest.h"

#include <set>

namespace Games::Scripts {
namespace {

using Ids = std::multiset<int>;

// The field goes through std::invoke, so a pointer to a data member serves as well as a function.
template <class List, class Field>
Ids IdsOf(const List& list, Field field)
{
    Ids ids;
    for (const auto& entry : list) {
        ids.insert(std::invoke(field, entry));
    }
    return ids;
}

void ExpectNoRepeats(const Ids& ids)
{
    // A multiset yields each copy, so an id that stands twice is reported twice.
    for (const int id : ids) {
        EXPECT_EQ(ids.count(id), 1U) << "id " << id;
    }
}

Ids EveryUpgradeLevel()
{
    Ids levels;
    for (int level = 1; level <= HeroData::maxLevel; ++level) {
        levels.insert(level);
    }
    return levels;
}

class ShippedContentTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        App::StartGame();
        // A failed assertion in SetUp keeps the test's body from running, so no test reads tables
        // that are not loaded or that logged an error while loading.
        ASSERT_TRUE(StepUntil([] { return AddressableDataHolder::Instance()->Initialized(); }));
        for (const Testing::LogLine& line : log) {
            ASSERT_NE(line.type, LogType::Error) << line.text;
        }
    }
};

TEST_F(ShippedContentTest, EveryHeroStandsOnceInEveryTable)
{
    const Ids heroes = IdsOf(SOHeroDiceData::Instance()->heroDices, &HeroDice::id);
    // The dice table is the measure for the others. Once it has no repeats, being equal to it
    // proves the same for them.
    ExpectNoRepeats(heroes);
    EXPECT_EQ(IdsOf(SOSpriteGame::Instance()->heroSprites, &HeroSprite::HeroID), heroes);
    EXPECT_EQ(IdsOf(SOVFXData::Instance()->heroVFXs, &HeroVFX::heroId), heroes);
    EXPECT_EQ(IdsOf(SOHeroUpgradeData::Instance()->sideUpgrades, &SOSideUpgrade::heroId), heroes);
    EXPECT_EQ(IdsOf(SOHeroUpgradeData::Instance()->skillUpgrades, &SOSkillUpgrade::heroId), heroes);

    // Goes one way only: a hero of a fresh record must be in the tables, but a hero in the tables
    // need not be in a fresh record.
    for (const HeroUpgradeData& starter : HeroData::Create().heroUpgrades) {
        EXPECT_TRUE(heroes.contains(starter.HeroId)) << "hero " << starter.HeroId;
    }
}

TEST_F(ShippedContentTest, EveryFaceAndEveryCurrencyHasItsEntry)
{
    EXPECT_EQ(IdsOf(SOHeroDiceData::Instance()->defaultSideCount, &PlusSideValue::sideIndex), (Ids{1, 2, 3, 4, 5, 6}));
    for (const auto& [name, type] : MembersOf(CurrencyType{})) {
        EXPECT_TRUE(SOSpriteGame::Instance()->GetCurrencyIcon(type)) << name;
    }
}

TEST_F(ShippedContentTest, UpgradesHaveIdsOfTheirOwnAndEveryLevel)
{
    // One set gathers the ids of side and skill upgrades of all heroes, so an id may not be shared
    // between the two kinds either.
    Ids ids;
    for (const SOSideUpgrade& hero : SOHeroUpgradeData::Instance()->sideUpgrades) {
        for (const SOSideData& side : hero.sideData) {
            SCOPED_TRACE(side.title);
            ids.insert(side.id);
            EXPECT_EQ(IdsOf(side.levelData, &LevelSideValue::level), EveryUpgradeLevel());
        }
    }
    for (const SOSkillUpgrade& hero : SOHeroUpgradeData::Instance()->skillUpgrades) {
        for (const SkillRef& skill : hero.skillData) {
            SCOPED_TRACE(skill->title);
            ids.insert(skill->id);
            EXPECT_TRUE(skill->skillIcon);
            EXPECT_EQ(IdsOf(skill->levelData, &LevelSkillValue::level), EveryUpgradeLevel());
        }
    }
    ExpectNoRepeats(ids);
}

TEST_F(ShippedContentTest, EveryThemeHasItsThreeEnemiesAndEveryLevelItsOwnWaves)
{
    int themedLevels = 0;
    for (const SOThemeItem& theme : SOThemesData::Instance()->themeItems) {
        EXPECT_EQ(IdsOf(theme.SOEnemyData.characters, &EnemyUnitData::idEnemy), (Ids{1, 2, 3})) << theme.nameTheme;
        themedLevels += theme.levelAmount;
    }

    // The lands come round again after the last one, so the levels fill whole rounds of them.
    const std::vector<SOLevelWaveData>& levels = SOCampaign::Instance()->waveByLevelInfos;
    // Guards the division below. The levels must then make up at least one whole round, since an
    // empty list would also leave no remainder. With 30 themed levels, 30 or 60 levels pass and 45
    // fail.
    ASSERT_GT(themedLevels, 0);
    EXPECT_GE(std::ssize(levels), themedLevels);
    EXPECT_EQ(std::ssize(levels) % themedLevels, 0);
    for (const SOLevelWaveData& level : levels) {
        SCOPED_TRACE(level.level);
        EXPECT_FALSE(level.waves.empty());
        for (const WaveData& wave : level.waves) {
            EXPECT_GT(wave.TotalAmountEnemy(), 0);
            // Enemies of a wave may share a spawn time, but none may be listed before an earlier
            // one.
            EXPECT_TRUE(std::ranges::is_sorted(wave.enemySpawns, {}, &EnemySpawnInfo::spawnTime));
        }
    }
}

} // namespace
} // namespace Games::Scripts
