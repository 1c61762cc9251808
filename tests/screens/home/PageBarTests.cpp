/*
 * Drives the home screen's page bar with simulated taps and checks what a player would see: the
 * page that opens, the button that looks selected, the badges, and whether the bar shows at all.
 * The fixture's helpers read live state from the HomePageManager singleton and from the screens
 * around the current one. The tests therefore alternate between tapping, stepping frames and
 * comparing, and they give the animations time to end before end states are compared. One test
 * replays a seeded random mix of taps and waits, with game time both stopped and running.
 */
#include "engine/core/Random.h"
#include "screens/HomeTest.h"
#include "screens/book/HomeSkillScreen.h"
#include "screens/castle/HomeCastleScreen.h"
#include "screens/heroes/HomeHeroScreen.h"
#include "ui/buttons/ButtonTavo.h"
#include "ui/transitions/FlashPanelMediator.h"

#include <set>

namespace Testing {
namespace {

class PageBarTest : public HomeTest {
protected:
    static HomePageManager& Bar() { return HomePageManager::Instance(); }

    // The pages come back in the order of the bar's own button list, so expectations must name
    // them in that order, Hero before Tower.
    static std::vector<HomePage> Badged()
    {
        std::vector<HomePage> pages;
        for (const Handle<HomePageButton>& item : Bar().homePageButtons) {
            if (item->upgradeableIcon->IsActiveSelf()) {
                pages.push_back(item->homePage);
            }
        }
        return pages;
    }

    // Searches from the parent of the current screen, so a neighbouring screen that still accepts
    // taps is found as well as the current one.
    static std::vector<const UIView<>*> ScreensTakingTaps()
    {
        std::vector<const UIView<>*> screens;
        for (const UIView<>* screen : UIView<>::CurrentScreen()->Object().Parent()->FindAllInChildren<UIView<>>()) {
            if (screen->canvasGroup->ReceivesPointer()) {
                screens.push_back(screen);
            }
        }
        return screens;
    }

    // Looks at the unselected buttons too, so one left wide or raised by an interrupted animation
    // fails. The sizes and scales are compared exactly, so call this only once the animations are
    // over.
    static void ExpectOnlySelected(HomePage page)
    {
        for (const Handle<HomePageButton>& item : Bar().homePageButtons) {
            const bool isSelected = item->homePage == page;
            EXPECT_EQ(item->Rectangle().Size().x, isSelected ? 304 : 194);
            EXPECT_EQ(item->title->Object().IsActiveSelf(), isSelected);
            EXPECT_EQ(item->icon->Object().LocalPosition().y > 0, isSelected);
            EXPECT_EQ(item->button->Background()->sprite == Bar().selectedButtonSprite, isSelected);
            EXPECT_EQ(item->Object().LocalScale().x, 1) << "the press has not sprung back";
        }
    }
};

TEST_F(PageBarTest, EachButtonOpensItsPageAndTheShopLeavesTheLastOne)
{
    struct Case {
        const char* title;
        HomePage page;
        const std::type_info& screen;
    };
    // The order matters: Shop changes the selected button but keeps the screen before it, so it
    // expects HomeCastleScreen only because Tower was tapped just ahead of it.
    for (const Case& tap :
         {Case{"Hero", HomePage::Hero, typeid(HomeHeroScreen)}, Case{"Skill", HomePage::Skill, typeid(HomeSkillScreen)},
          Case{"Tower", HomePage::Tower, typeid(HomeCastleScreen)},
          Case{"Shop", HomePage::Shop, typeid(HomeCastleScreen)},
          Case{"Fight", HomePage::Fight, typeid(HomeFightingScreen)}}) {
        SCOPED_TRACE(tap.title);
        OpenPage(tap.title);
        StepSeconds(0.3F);

        // The variable has the base type, so typeid yields the dynamic type of the screen, which
        // is what the table holds.
        const UIView<>& current = *UIView<>::CurrentScreen();
        EXPECT_EQ(typeid(current), tap.screen);
        ExpectOnlySelected(tap.page);
    }
}

TEST_F(PageBarTest, ATapInTheMiddleOfTheLastOnesAnimationWins)
{
    ASSERT_TRUE(Tap(*this, "Pages/Shop"));
    // Three frames are too few for the Shop animation to end, so the Tower tap interrupts it.
    Step(3);
    OpenPage("Tower");
    StepSeconds(0.3F);
    ExpectOnlySelected(HomePage::Tower);
}

TEST_F(PageBarTest, RapidTapsPausedOrNotLeaveTheSelectedPageAloneAndUncovered)
{
    // The fixed seed repeats the same taps on each run, so a failing round can be replayed from
    // its traced number.
    RandomSource dice(7);
    std::set<HomePage> reached;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Even rounds run at scale 0, which is paused, and odd rounds at normal speed.
        Time::SetScale(static_cast<float>(round % 2));
        // The upper bound has to be exclusive, or the index below could run past the last button;
        // a round therefore makes 2 to 6 taps.
        for (int taps = dice.Range(2, 7); taps > 0; --taps) {
            const auto index = static_cast<std::size_t>(dice.Range(0, std::ssize(Bar().homePageButtons)));
            // The first factor of the wait is 0 or 1, so about half the taps are followed by the
            // next with no extra frames, and the others by up to 27.
            TapAt(*this, ScreenPoint(Bar().homePageButtons[index]->Object()));
            // From the very next frame to just after the cover has gone.
            Step(dice.Range(0, 2) * dice.Range(0, 28));
        }
        StepSeconds(0.6F);

        const UIView<>* current = UIView<>::CurrentScreen();
        // Comparing whole lists catches both faults at once: a second screen that takes taps, and
        // a current screen that takes none.
        ASSERT_EQ(ScreensTakingTaps(), std::vector{current});
        ASSERT_EQ(current->canvasGroup->Alpha(), 1);
        ASSERT_FALSE(FlashPanelMediator::Instance().flashIm->Object().IsActiveSelf());

        const std::map<HomePage, const UIView<>*> screens{{HomePage::Hero, HomeHeroScreen::GetView()},
                                                          {HomePage::Fight, HomeFightingScreen::GetView()},
                                                          {HomePage::Skill, HomeSkillScreen::GetView()},
                                                          {HomePage::Tower, HomeCastleScreen::GetView()}};
        const HomePage page = Bar().currentPage;
        // Shop has no entry in the map, so it has to be tested first; at() would throw for it.
        ASSERT_TRUE(page == HomePage::Shop || screens.at(page) == current);
        reached.insert(page);
    }
    // Guards the test itself: each button's page must have been the final one in some round, or
    // the checks above never saw it.
    EXPECT_EQ(reached.size(), Bar().homePageButtons.size());
}

TEST_F(PageBarTest, EveryButtonOfEveryPageAnswersAPressAndIsLargeEnoughForAFinger)
{
    for (const char* title : {"Hero", "Skill", "Tower", "Fight"}) {
        OpenPage(title);
        StepSeconds(1);
        for (const Button* button : UIView<>::CurrentScreen()->Object().FindAllInChildren<Button>()) {
            SCOPED_TRACE(PathOf(button->Object()));
            // Dividing by the bar's scale expresses the size in the bar's units. A button 240
            // units wide at half the bar's scale counts as 120 and just passes.
            const Vector2 scale = XY(button->Object().WorldScale()) / XY(Bar().Object().WorldScale());
            const Vector2 size = button->TouchArea().Size() * scale;
            EXPECT_GE(std::min(size.x, size.y), 120);
            EXPECT_NE(dynamic_cast<const ButtonTavo::CustomButton*>(button), nullptr);
        }
    }
}

TEST_F(PageBarTest, BadgesFollowTheWalletAndSpareTheSelectedPage)
{
    EXPECT_EQ(Badged(), std::vector<HomePage>{});

    Wallet().Add(CurrencyType::Gold, 100'000);
    EXPECT_EQ(Badged(), std::vector{HomePage::Tower});

    CurrencyData tokens;
    tokens.HeroCurrencies.push_back({1, 100'000});
    Wallet().AddAllCurrency(tokens);
    EXPECT_EQ(Badged(), (std::vector{HomePage::Hero, HomePage::Tower}));

    OpenPage("Tower");
    // Tower loses its badge by being selected, although the gold that earned it is still in the
    // wallet.
    EXPECT_EQ(Badged(), std::vector{HomePage::Hero});

    // The gold goes before Tower is left; otherwise Tower, no longer selected, could show its
    // badge again in the next check.
    Wallet().Spend(CurrencyType::Gold, 100'000);
    OpenPage("Hero");
    EXPECT_EQ(Badged(), std::vector<HomePage>{});
}

TEST_F(PageBarTest, IsHiddenForABattleAndBackAtHome)
{
    GameSignal::OnChangeGameSate.Dispatch(GameState::GamePlay);
    FinishTransition();
    EXPECT_EQ(Bar().cg->Alpha(), 0);
    // Being transparent is not enough, since an invisible bar could still swallow taps meant for
    // the battle.
    EXPECT_EQ(FindTappable("Pages/Tower"), nullptr);

    GameSignal::OnChangeGameSate.Dispatch(GameState::Home);
    FinishTransition();
    EXPECT_EQ(Bar().cg->Alpha(), 1);
    EXPECT_NE(FindTappable("Pages/Tower"), nullptr);
}

} // namespace
} // namespace Testing
