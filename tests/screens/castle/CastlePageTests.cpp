/*
 * Tests the tower page against a small made-up level table, so that expected prices, gains and
 * fill amounts can be worked out by hand. A test sets the castle level and gold through Open,
 * which also brings up the page, then buys by tapping or by calling the handler directly. Results
 * are read from the track of nodes, the labels, the gold and the saved level. Tests that need an
 * unusual table change it between SetUp and Open.
 */
#include "data/castle/SOCastleData.h"
#include "screens/HomeTest.h"
#include "screens/castle/HomeCastleScreen.h"

namespace Testing {
namespace {

using enum CharacterStatType;

class CastlePageTest : public HomeTest {
protected:
    void SetUp() override
    {
        // The base has to run first, as it brings up the game. The table is replaced afterwards,
        // and again on each repeated SetUp, so rows changed by a test do not leak into the next
        // round.
        HomeTest::SetUp();
        UseTestTable();
    }

    static std::vector<CastleLevelData>& Table() { return SOCastleData::Instance()->stats; }

    // Every level costs 9.2 gold, which is paid as 10. Level 3 adds regeneration and the others 50 hit points.
    static void UseTestTable()
    {
        Table().clear();
        for (int level = 1; level <= 10; ++level) {
            // Levels 1 and 2 have 500 and 550 hit points. Level 3 stays at 550 because its gain is
            // regeneration, level 4 goes on with 600, and level 10 ends at 900.
            const auto hitPoints = static_cast<float>(450 + 50 * (level < 3 ? level : level - 1));
            Table().push_back(
                {level, 9.2F, level == 3 ? HpRegen : Hp, {{Hp, hitPoints}, {HpRegen, level < 3 ? 0 : 2.5F}}});
        }
    }

    // The gold is added to what the wallet already holds, not set. Level and gold are written
    // before the page is opened, so it first draws with them in place.
    HomeCastleScreen& Open(int castleLevel, int gold)
    {
        PlayerModel::CastleData().CurrentLevel = castleLevel;
        PlayerModel::CastleData().MaxLevel = castleLevel;
        Wallet().Add(CurrencyType::Gold, gold);
        OpenPage("Tower");
        return Page();
    }

    static HomeCastleScreen& Page() { return *Handle<HomeCastleScreen>(UIView<HomeCastleScreen>::GetView()); }

    // From the bottom up: '#' for a bought level, '!' for the one with the badge and '.' for the rest.
    static std::string Track()
    {
        std::string track;
        for (const Handle<RewardNode>& node : Page().nodes) {
            const char unbought = node->upgradeableIcon->IsActiveSelf() ? '!' : '.';
            // The sprite of a bought node wins over its badge. The first node stands for level 2,
            // so a castle at level 6 gives five '#'.
            track += node->bg->sprite == Page().unlocked ? '#' : unbought;
        }
        return track;
    }

    // Zero when the node sits at the middle of the visible part of the track, in screen units.
    static float HeightAboveViewCenter(std::size_t node)
    {
        return ScreenPoint(Page().nodes.at(node)->Object()).y - ScreenPoint(Page().scrollRect->Object()).y;
    }
};

TEST_F(CastlePageTest, TheTrackClimbsFromLevelTwoAlongItsLine)
{
    // One coin short of the rounded price: 9.2 is charged as 10, so 9 gold buys nothing and no
    // node has a badge.
    const HomeCastleScreen& page = Open(1, 9);
    EXPECT_EQ(Track(), ".........");
    EXPECT_EQ(page.nodes[0]->valueTxt->Text(), "+50");
    // The node shows whole numbers, so a gain of 2.5 appears as 2 here, while the text for the
    // next upgrade keeps the fraction.
    EXPECT_EQ(page.nodes[1]->valueTxt->Text(), "+2");
    EXPECT_EQ(page.nodes[1]->icon->sprite, page.regen);

    // The line is measured in the space of the nodes' container, which makes its ends comparable
    // with the local positions of the first and last node.
    const Rect line = page.progressLine->Get<LayoutRect>().BoundsIn(page.nodesContainer->Object());
    EXPECT_NEAR(page.nodes.front()->Object().LocalPosition().y, line.min.y, 0.1);
    EXPECT_NEAR(page.nodes.back()->Object().LocalPosition().y, line.max.y, 0.1);
    EXPECT_EQ(page.progressFill->FillAmount(), 0);

    EXPECT_EQ(page.castleUpgradeTxt->Text(), "Tower HP <color=#4CFF00>+50</color>");
    EXPECT_EQ(page.priceTxt->Text(), "10");
    EXPECT_FALSE(page.levelUpCastleBtn->IsInteractable());
    EXPECT_FALSE(page.shinyEffectYoYo->IsPlaying());

    // The page is already open here, so it has to react to the wallet changing and not just to
    // being shown.
    Wallet().Add(CurrencyType::Gold, 1);
    EXPECT_EQ(Track(), "!........");
    EXPECT_TRUE(page.shinyEffectYoYo->IsPlaying());
}

TEST_F(CastlePageTest, APurchaseIsChargedShownAndKept)
{
    // Enough for two purchases: 25 goes to 15 and then to 5, and the third tap finds a disabled
    // button.
    const HomeCastleScreen& page = Open(1, 25);
    ASSERT_TRUE(Tap(*this, "LevelUpCastleBtn"));
    EXPECT_EQ(Track(), "#!.......");
    EXPECT_EQ(CounterText(CurrencyType::Gold), "15");
    EXPECT_EQ(page.castleUpgradeTxt->Text(), "Tower Regen <color=#4CFF00>+2.5</color>");

    ASSERT_TRUE(Tap(*this, "LevelUpCastleBtn"));
    EXPECT_EQ(Track(), "##.......");
    // Nine nodes have eight gaps between them. At level 3 the second node is reached, which is one
    // gap of the eight.
    EXPECT_FLOAT_EQ(page.progressFill->FillAmount(), 1.0F / 8);
    EXPECT_FALSE(Tap(*this, "LevelUpCastleBtn"));

    // Catches the bought node near the top of its pulse. By 0.47 seconds the pulse must be over,
    // with the scale back at exactly 1 and the track scrolled to the node.
    StepSeconds(0.17F);
    EXPECT_NEAR(page.nodes[1]->Object().LocalScale().x, 1.5, 0.05);
    StepSeconds(0.3F);
    EXPECT_EQ(page.nodes[1]->Object().LocalScale().x, 1);
    EXPECT_NEAR(HeightAboveViewCenter(1), 0, 1);

    StartGame();
    EXPECT_EQ(PlayerModel::CastleData().CurrentLevel, 3);
    EXPECT_EQ(CounterText(CurrencyType::Gold), "5");
}

TEST_F(CastlePageTest, OpensOnTheCurrentLevelOnEveryDevice)
{
    for (const Device device : {Device::Phone, Device::TallPhoneWithNotch, Device::Tablet}) {
        UseDevice(*this, device);
        // Builds the game again for the new screen shape, and puts the test table back.
        SetUp();
        Open(6, 10);
        EXPECT_EQ(Track(), "#####!...");
        EXPECT_NEAR(HeightAboveViewCenter(4), 0, 1);
        EXPECT_NE(FindTappable("LevelUpCastleBtn"), nullptr);
    }
}

TEST_F(CastlePageTest, AStaleButtonIsRefused)
{
    // Calls the handler while the button is disabled, as a late click could. The handler must
    // therefore check the gold itself before it charges.
    Open(1, 9).OnLevelUpCastle();
    EXPECT_EQ(PlayerModel::CastleData().CurrentLevel, 1);
    EXPECT_EQ(Wallet().GetAmount(CurrencyType::Gold), 9);
    EXPECT_EQ(CountLogged("Not enough gold to upgrade castle!"), 1);
}

TEST_F(CastlePageTest, NothingIsSoldAtOrPastTheLastLevel)
{
    // The largest int is there because adding one to it to find the next level would overflow.
    for (const int level : {10, std::numeric_limits<int>::max()}) {
        SetUp();
        // Read before Open adds its 100, so the comparison holds whatever the wallet contained at
        // the start of the round.
        const float gold = Wallet().GetAmount(CurrencyType::Gold) + 100;
        HomeCastleScreen& page = Open(level, 100);
        page.OnLevelUpCastle();

        EXPECT_EQ(Wallet().GetAmount(CurrencyType::Gold), gold);
        EXPECT_EQ(Track(), "#########");
        EXPECT_EQ(page.castleUpgradeTxt->Text(), "MAX LEVEL");
        EXPECT_EQ(page.priceTxt->Text(), "--");
        EXPECT_FALSE(page.levelUpCastleBtn->IsInteractable());
        EXPECT_EQ(page.progressFill->FillAmount(), 1);
    }
}

TEST_F(CastlePageTest, WithTwoLevelsTheFillJumpsAndAMissingStatGainsNothing)
{
    // Two levels leave a single node and no gap to divide by, so the fill can only go from 0
    // straight to 1.
    Table().resize(2);
    // Level 1 now has no hit points to compare with. The gain must read as 0 and not as the full
    // 550 of level 2.
    Table()[0].stats.clear();
    const HomeCastleScreen& page = Open(1, 10);
    EXPECT_EQ(page.castleUpgradeTxt->Text(), "Tower HP <color=#4CFF00>+0</color>");
    EXPECT_EQ(page.progressFill->FillAmount(), 0);

    ASSERT_TRUE(Tap(*this, "LevelUpCastleBtn"));
    EXPECT_EQ(page.progressFill->FillAmount(), 1);
}

TEST_F(CastlePageTest, AnEmptyTableSellsNothing)
{
    Table().clear();
    const HomeCastleScreen& page = Open(1, 10);
    EXPECT_EQ(page.castleUpgradeTxt->Text(), "--");
    EXPECT_FALSE(page.levelUpCastleBtn->IsInteractable());
}

TEST_F(CastlePageTest, TheScrollbarComesBackAfterPurchasesInQuickSuccession)
{
    // The gold covers exactly two purchases, and the second one comes while the track is still
    // scrolling for the first.
    HomeCastleScreen& page = Open(1, 20);
    page.scrollbar = page.Object().AddChild("Scrollbar").Add<Scrollbar>();
    ASSERT_TRUE(Tap(*this, "LevelUpCastleBtn"));
    ASSERT_TRUE(Tap(*this, "LevelUpCastleBtn"));
    // The scrollbar is off while the track moves by itself. The second purchase finds it already
    // off, and must not take that for the state to go back to.
    EXPECT_FALSE(page.scrollbar->IsInteractable());

    StepSeconds(0.4F);
    EXPECT_TRUE(page.scrollbar->IsInteractable());
}

TEST_F(CastlePageTest, ANodeCountsUpAsARewardRowWhileTheGameIsPaused)
{
    RewardNode& row = *Open(1, 0).nodes[0];
    // With the time scale at zero the count only advances if it runs on unscaled time.
    Time::SetScale(0);
    row.SetUpResultAnimated(Sprite("menu/piece-mage"), 400, 0.2F, 0.6F, true);
    EXPECT_EQ(row.icon->Rectangle().Size(), Vector2(100, 131));
    EXPECT_LT(row.Object().LocalScale().x, 1);
    EXPECT_LT(std::stoi(row.valueTxt->Text()), 400);

    // Slightly longer than the 0.2 seconds given for the count, so both the number and the scale
    // must have reached their ends.
    StepSeconds(0.25F);
    EXPECT_EQ(row.valueTxt->Text(), "+400");
    EXPECT_EQ(row.Object().LocalScale().x, 1);

    // A duration of 0 shows the final number at once, without a step in between, and an empty
    // sprite hides the icon.
    row.SetUpResultAnimated(Sprite(), 7, 0, 0.6F, false);
    EXPECT_EQ(row.valueTxt->Text(), "+7");
    EXPECT_FALSE(row.icon->Object().IsActiveSelf());
}

} // namespace
} // namespace Testing
