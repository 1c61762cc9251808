#include "screens/HomeTest.h"
#include "screens/book/HomeSkillScreen.h"
#include "screens/castle/HomeCastleScreen.h"
#include "screens/heroes/HomeHeroScreen.h"

namespace Testing {
namespace {

class PageBarTest : public HomeTest {
protected:
    static HomePageManager& Bar() { return HomePageManager::Instance(); }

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
    for (const Case& tap :
         {Case{"Hero", HomePage::Hero, typeid(HomeHeroScreen)}, Case{"Skill", HomePage::Skill, typeid(HomeSkillScreen)},
          Case{"Tower", HomePage::Tower, typeid(HomeCastleScreen)},
          Case{"Shop", HomePage::Shop, typeid(HomeCastleScreen)},
          Case{"Fight", HomePage::Fight, typeid(HomeFightingScreen)}}) {
        SCOPED_TRACE(tap.title);
        OpenPage(tap.title);
        StepSeconds(0.3F);

        const UIView<>& current = *UIView<>::CurrentScreen();
        EXPECT_EQ(typeid(current), tap.screen);
        ExpectOnlySelected(tap.page);
    }
}

TEST_F(PageBarTest, ATapInTheMiddleOfTheLastOnesAnimationWins)
{
    ASSERT_TRUE(Tap(*this, "Pages/Shop"));
    Step(3);
    OpenPage("Tower");
    StepSeconds(0.3F);
    ExpectOnlySelected(HomePage::Tower);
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
    EXPECT_EQ(Badged(), std::vector{HomePage::Hero});

    Wallet().Spend(CurrencyType::Gold, 100'000);
    OpenPage("Hero");
    EXPECT_EQ(Badged(), std::vector<HomePage>{});
}

TEST_F(PageBarTest, IsHiddenForABattleAndBackAtHome)
{
    GameSignal::OnChangeGameSate.Dispatch(GameState::GamePlay);
    FinishTransition();
    EXPECT_EQ(Bar().cg->Alpha(), 0);
    EXPECT_EQ(FindTappable("Pages/Tower"), nullptr);

    GameSignal::OnChangeGameSate.Dispatch(GameState::Home);
    FinishTransition();
    EXPECT_EQ(Bar().cg->Alpha(), 1);
    EXPECT_NE(FindTappable("Pages/Tower"), nullptr);
}

} // namespace
} // namespace Testing
