/*
 * Follows the reward of a won battle through the home screens: what it buys, what a restart keeps,
 * and whether impatient taps can disturb its collection. SetPrices fits the shop's tables to the
 * reward, so that the number of purchases is known beforehand. The results are mostly read from
 * the stored records, which shows that they were saved and not merely displayed.
 */
#include "battle/control/BattleController.h"
#include "data/castle/SOCastleData.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "game/Spending.h"
#include "play/roads/RoadTest.h"
#include "screens/home/HomeFightingScreen.h"
#include "screens/home/HomePageManager.h"
#include "screens/unpack/UnpackCardPopup.h"

namespace Testing {
namespace {

using namespace UI;
using Core::Battle::BattleController;
using Core::Battle::BattleState;

// One doubled reward pays for one of each, and for no second.
constexpr int CASTLE_PRICE = 7;
// A doubled win brings a hero 80 tokens. The weapon at 30 and one level at 35 leave 15, too few
// for either again.
constexpr int WEAPON_PRICE = 30;
constexpr int WEAPON_LEVEL_PRICE = 35;
// Of 40 bottles this leaves 15, too few for a second card level.
constexpr int CARD_LEVEL_PRICE = 25;

class HomeRoadTest : public RoadTest {
protected:
    static void SetPrices()
    {
        for (CastleLevelData& level : SOCastleData::Instance()->stats) {
            level.price = CASTLE_PRICE;
        }
        for (HeroDice& hero : SOHeroDiceData::Instance()->heroDices) {
            // The pieces of one win unlock a hero. They stay at 2 even when the reward is doubled.
            hero.peaceRequired = WIN_PIECES;
            for (SOWeaponData& weapon : hero.weaponData) {
                // Only the heavy weapon can be afforded; 1000 is far beyond the 80 tokens at hand.
                weapon.unlockPrice = weapon.id == HEAVY_WEAPON ? WEAPON_PRICE : 1000;
                weapon.baseCost = WEAPON_LEVEL_PRICE;
            }
        }
        // A skill's prices cannot be changed, so the cards are side upgrades.
        SOHeroUpgradeData& catalogue = *SOHeroUpgradeData::Instance();
        catalogue.skillUpgrades.clear();
        for (SOSideUpgrade& set : catalogue.sideUpgrades) {
            for (SOSideData& side : set.sideData) {
                // The first entry is the price that a new card pays, and the second stops it from
                // rising further. Each side needs at least two levels here, or `at` throws.
                side.levelData.front().price = CARD_LEVEL_PRICE;
                side.levelData.at(1).price = 1000;
            }
        }
    }

    static std::vector<int> StoredCardLevels()
    {
        // Lists only unlocked cards, so a single 1 means that exactly one card was won and that it
        // was not yet raised.
        std::vector<int> levels;
        for (const HeroUpgradeData& hero : HeroData::Create().heroUpgrades) {
            for (const UpgradeData& card : hero.SideUpgrade) {
                if (card.Unlocked) {
                    levels.push_back(card.CurrentLevel);
                }
            }
        }
        return levels;
    }

    // Where the page bar's buttons and the fight button are, while the game is home.
    static std::vector<Vector2> HomeControls()
    {
        // These are fixed screen points, not controls, so they can still be tapped when something
        // else covers the buttons.
        std::vector<Vector2> points{ScreenPoint(HomeFightingScreen::GetView()->fightBtn->Object())};
        for (const Handle<HomePageButton>& page : HomePageManager::Instance().homePageButtons) {
            points.push_back(ScreenPoint(page->Object()));
        }
        return points;
    }

    // Taps them in turn until the condition holds, and counts the taps.
    int HammerUntil(const std::vector<Vector2>& points, const std::function<bool()>& condition)
    {
        // Keeps a condition that never comes true from hanging the test. A tap takes two frames,
        // so at 30 frames a second this is about 67 seconds of game time.
        constexpr int PATIENCE = 1000;
        int taps = 0;
        for (; !condition() && taps < PATIENCE; ++taps) {
            TapAt(*this, points[static_cast<std::size_t>(taps) % points.size()]);
        }
        EXPECT_TRUE(condition());
        // Had one tap come through, a battle would have begun or another page would be open.
        EXPECT_EQ(BattleController::StateBattle(), BattleState::EndBattle);
        EXPECT_EQ(HomePageManager::Instance().currentPage, HomePage::Fight);
        return taps;
    }
};

TEST_F(HomeRoadTest, OneDoubledWinBuysOneOfEverythingAndARestartKeepsItAll)
{
    SendWeaklings();
    SetPrices();

    ASSERT_TRUE(ScriptedPlayer(*this, {.doublesReward = true}).PlayRound().isWon);
    EXPECT_EQ(Stored(CurrencyType::Gold), 2 * WIN_GOLD);
    EXPECT_EQ(HeroData::Create().GetUnlockPeace(MAGE), WIN_PIECES);
    EXPECT_EQ(StoredCardLevels(), std::vector{1});

    EXPECT_EQ(BuyCastleLevels(*this), 1);
    // Two heroes each buy the heavy weapon and one level of the light one, which makes four.
    EXPECT_EQ(BuyWeapons(*this), 4);
    EXPECT_EQ(BuySkillLevels(*this), 1);
    EXPECT_EQ(UnlockHeroes(*this), 1);

    // From here on the game has started anew, so what is checked must have come from the save.
    StartGame();
    ExpectHome();
    EXPECT_EQ(HomeFightingScreen::GetView()->levelTxt->Text().substr(0, 7), "Area 2/");
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_EQ(CastleData::Create().CurrentLevel, 2);
    EXPECT_EQ(StoredCardLevels(), std::vector{2});
    // 12 gold less 7 leaves 5.
    EXPECT_EQ(Stored(CurrencyType::Gold), 2 * WIN_GOLD - CASTLE_PRICE);
    EXPECT_EQ(Stored(CurrencyType::Gem), 2 * WIN_GEMS);
    EXPECT_EQ(Stored(CurrencyType::SkillBottle), 2 * WIN_BOTTLES - CARD_LEVEL_PRICE);

    HeroData heroes = HeroData::Create();
    EXPECT_TRUE(heroes.IsHeroUnlocked(MAGE));
    for (const int heroId : {ARCHER, BOMBER}) {
        EXPECT_TRUE(heroes.IsWeaponUpgradeUnlocked(heroId, HEAVY_WEAPON));
        EXPECT_FALSE(heroes.IsWeaponUpgradeUnlocked(heroId, SPECIAL_WEAPON));
        EXPECT_EQ(heroes.GetWeaponUpgradeLevel(heroId, LIGHT_WEAPON), 2);
        EXPECT_EQ(StoredTokens(heroId), 2 * WIN_TOKENS - WEAPON_PRICE - WEAPON_LEVEL_PRICE);
    }
}

TEST_F(HomeRoadTest, TapsOnTheBarAndTheFightButtonDoNothingWhileARewardIsCollectedAndACardUnpacked)
{
    // Must be measured before the battle starts, while the buttons are on the screen.
    const std::vector<Vector2> controls = HomeControls();
    const int round = static_cast<int>(controls.size());
    SendWeaklings();
    SetPrices();
    ScriptedPlayer player(*this, NEWCOMER);
    player.StartBattle();
    ASSERT_TRUE(player.Fight().isWon);

    ReachAndTap(*this, "ResultBattlePopup/Double");
    // More taps than there are points means that each button was hit at least once during the
    // wait.
    EXPECT_GT(HammerUntil(controls, [] { return FindTappable("UnpackCardPopup/Card") != nullptr; }), round);
    ReachAndTap(*this, "UnpackCardPopup/Card");
    EXPECT_GT(HammerUntil(controls, [] { return !Popups::UnpackCardPopup::GetView()->IsOpen(); }), round);

    FinishTransition();
    ExpectHome();
    EXPECT_EQ(StoredLevel(), 2);
    // Double the gold and a single card show that the extra taps did not collect anything twice.
    EXPECT_EQ(Stored(CurrencyType::Gold), 2 * WIN_GOLD);
    EXPECT_EQ(StoredCardLevels(), std::vector{1});
}

} // namespace
} // namespace Testing
