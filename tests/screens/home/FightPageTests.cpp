/*
 * Tests the fight page: what it draws for a level, and how a battle is started from it. Drawing
 * tests set the level in the save and refresh the page, then read its labels, nodes and icons.
 * Start tests press the button in awkward moments, such as twice, during a change of page or under
 * a popup, and use the list of recorded battles or the current screen to see what came of it. The
 * last test builds the separate home panels by hand and takes them through a whole battle.
 */
#include "app/ViewCatalogues.h"
#include "app/kit/Kit.h"
#include "battle/control/BattleController.h"
#include "data/campaign/SOThemesData.h"
#include "screens/HomeTest.h"
#include "screens/home/HomeScreen.h"
#include "screens/home/WaitBattleScreen.h"
#include "screens/hud/GameplayScreen.h"
#include "ui/animations/UIScaleAnimation.h"
#include "ui/views/UIPopup.h"

namespace Testing {
namespace {

using Core::Battle::BattleController;
using Core::Battle::BattleState;

// It has no dimmer, so taps reach whatever lies under it.
class OpenworkPopup final : public UIPopup<OpenworkPopup> {};

class FightPageTest : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        // Records the level of each battle that begins, so a test can see both how many were
        // started and which.
        GameSignal::Battle::OnBeginStartBattle.AddListener([this](int level) { battles.push_back(level); });
    }

    static void ShowLevel(int level)
    {
        // The level is written straight into the save, so the page has to be refreshed by hand.
        PlayerModel::ProgressData().CurrentLevel = level;
        FightPage().RefreshView();
    }

    // A '#' for each reached node on show, and a '.' for each other.
    static std::string Track()
    {
        std::string track;
        for (const SceneObject& child : FightPage().nodeContainer->Children()) {
            const Sprite sprite = child.Get<Image>().sprite;
            // Hidden children and those without a sprite are not nodes on show, and are left out
            // of the text.
            if (child.IsActiveSelf() && sprite) {
                track += sprite == FightPage().activeNodeSprite ? '#' : '.';
            }
        }
        return track;
    }

    static std::vector<Sprite> Monsters()
    {
        std::vector<Sprite> shown;
        for (const Handle<Image>& icon : FightPage().monsterIcons) {
            if (icon->Object().IsActiveSelf()) {
                shown.push_back(icon->sprite);
            }
        }
        return shown;
    }

    std::vector<int> battles;
};

TEST_F(FightPageTest, ShowsTheChapterTheAreaTheBossAndTheLandscape)
{
    struct Case {
        int level;
        const char* chapter;
        const char* area;
        const char* track;
        const char* boss;
        std::size_t landscape;
    };
    // Each chapter has seven areas. Level 17 is 14 + 3, so chapter 3, area 3. Level 23 is 21 + 2,
    // and as there are three themes, chapter 4 takes the first one again but keeps its own number.
    for (const Case& shown : {Case{1, "1. Greenmeadow", "Area 1/7", "#......", "menu/enemy-ogre", 0},
                              Case{14, "2. Sunscorch Dunes", "Area 7/7", "#######", "menu/enemy-golem", 1},
                              Case{17, "3. Gloomwood", "Area 3/7", "###....", "menu/enemy-lich", 2},
                              Case{23, "4. Greenmeadow", "Area 2/7", "##.....", "menu/enemy-ogre", 0}}) {
        SCOPED_TRACE(shown.level);
        ShowLevel(shown.level);
        EXPECT_EQ(FightPage().txtNameChapter->Text(), shown.chapter);
        EXPECT_FALSE(FightPage().txtNameChapter->Overflows());
        EXPECT_EQ(FightPage().levelTxt->Text(), shown.area);
        EXPECT_EQ(Track(), shown.track);
        // The third icon is the boss.
        EXPECT_EQ(Monsters().at(2), Sprite(shown.boss));
        // Exactly one landscape may be active, since the one of the level before has to be turned
        // off.
        EXPECT_EQ(std::ranges::count_if(FightPage().landscapes, [](const auto& one) { return one->IsActiveSelf(); }),
                  1);
        EXPECT_TRUE(FightPage().landscapes.at(shown.landscape)->IsActiveSelf());
    }
}

TEST_F(FightPageTest, CopesWithAThinThemeTable)
{
    std::vector<SOThemeItem>& themes = SOThemesData::Instance()->themeItems;
    // A theme with no levels counts as one with a single level, which keeps the sums for chapter
    // and area from dividing by zero.
    themes[0].levelAmount = 0;
    themes[0].SOEnemyData.characters.resize(1);
    ShowLevel(1);
    EXPECT_EQ(FightPage().levelTxt->Text(), "Area 1/1");
    EXPECT_EQ(Track(), "#");
    // The one character left has to stand in for all three icons.
    EXPECT_EQ(Monsters(), std::vector<Sprite>(3, Sprite("menu/enemy-slime")));

    themes[0].SOEnemyData.characters.clear();
    ShowLevel(1);
    EXPECT_TRUE(Monsters().empty());

    // Without themes there is nothing to draw, and the page must clear the texts and nodes left
    // from the refresh before.
    themes.clear();
    ShowLevel(1);
    EXPECT_EQ(FightPage().txtNameChapter->Text(), "");
    EXPECT_EQ(Track(), "");
}

TEST_F(FightPageTest, UsesFixedNodesWithoutATemplate)
{
    HomeFightingScreen& page = FightPage();
    // Without a template the page cannot make nodes, so it has to work with those it is given.
    page.nodePrefab = {};
    for (int i = 0; i < 3; ++i) {
        page.levelProgressNodes.emplace_back(page.Object().AddChild("Fixed").Add<Image>());
    }
    // Two areas with the first one reached: the third node is not needed and must be hidden.
    page.SyncProgressNodes(2, 1);
    EXPECT_EQ(page.levelProgressNodes[0]->sprite, page.activeNodeSprite);
    EXPECT_EQ(page.levelProgressNodes[1]->sprite, page.inactiveNodeSprite);
    EXPECT_FALSE(page.levelProgressNodes[2]->Object().IsActiveSelf());
}

TEST_F(FightPageTest, ADoubleTapStartsOneBattleAndTheButtonWorksAgainAtHome)
{
    ShowLevel(5);
    ASSERT_TRUE(Tap(*this, "FightBtn"));
    // A second finger would reach the button before the cover does.
    FightPage().fightBtn->onClick.Dispatch();
    FinishTransition();
    EXPECT_EQ(battles, std::vector{5});

    // Goes home as a finished battle would: the popups are closed, then the battle is ended, and
    // then the game state changes. The level was not raised, so the second battle is level 5
    // again.
    UIPopup<>::CloseAllPopup();
    BattleController::SetStateBattle(BattleState::EndBattle);
    GameSignal::OnChangeGameSate.Dispatch(GameState::Home);
    FinishTransition();
    ASSERT_TRUE(Tap(*this, "FightBtn"));
    EXPECT_EQ(battles, (std::vector{5, 5}));
}

TEST_F(FightPageTest, ATapOnFightWhileAnotherPageIsOnItsWayLeadsToOneOrTheOther)
{
    // Tries the second tap after 0 to 5 frames, so that it falls at different stages of the change
    // of page.
    for (int frames = 0; frames < 6; ++frames) {
        SCOPED_TRACE(frames);
        StartGame();
        // Taken before the page starts to move, because the button slides away from this point.
        const Vector2 fight = ScreenPoint(FightPage().fightBtn->Object());
        ASSERT_TRUE(Tap(*this, "Pages/Tower"));
        Step(frames);
        // The result of this tap is not checked, as it may rightly hit nothing.
        TapAt(*this, fight);
        StepSeconds(1.5F);

        const bool isInBattle = HomePageManager::Instance().cg->Alpha() == 0;
        // Either outcome is allowed, but the screen and the current page must agree on it. A
        // battle with the tower page selected, or the home pages without a battle screen, would be
        // a mix of both.
        EXPECT_EQ(UIView<>::CurrentScreen() == GameplayScreen::GetView(), isInBattle);
        EXPECT_EQ(HomePageManager::Instance().currentPage, isInBattle ? HomePage::Fight : HomePage::Tower);
    }
}

TEST_F(FightPageTest, NeitherTheButtonNorTheBarActsUnderAPopup)
{
    App::RegisterPopup<OpenworkPopup>([](OpenworkPopup& popup) {
        popup.Object().Add<UIScaleAnimation>().content = App::Kit::AddBox(popup, "Content");
    });
    UIPopup<OpenworkPopup>::OpenViewAsync();
    ASSERT_TRUE(StepUntil(UIPopup<>::IsPopupOn));

    // The tap does reach the button, as the assertion shows, so the page itself must ignore it
    // while a popup is on.
    ASSERT_TRUE(Tap(*this, "FightBtn"));
    OpenPage("Tower");
    EXPECT_TRUE(battles.empty());
    EXPECT_EQ(HomePageManager::Instance().currentPage, HomePage::Fight);
    EXPECT_EQ(UIView<>::CurrentScreen(), &FightPage());
}

TEST_F(FightPageTest, TheStandAlonePanelsSwapForABattleAndRaiseTheCastleForNothing)
{
    SceneObject& root = SceneObject::Create("Home");
    // Kept inactive while it is put together, so that the components do not start before their
    // fields are filled in.
    root.SetActive(false);
    auto& home = root.Add<HomeScreen>();
    home.waitBattleScreen = root.AddChild("Wait").Add<UiGroup>();
    home.battleScreen = root.AddChild("Battle").Add<UiGroup>();
    auto& wait = root.Add<WaitBattleScreen>();
    for (Handle<Button>* button : {&wait.SettingBtn, &wait.FightBtn, &wait.LevelUpCastleBtn}) {
        *button = root.AddChild("Button").Add<Button>();
    }
    wait.castleHpTxt = root.AddChild("Castle").Add<Label>();
    wait.txtNameChapter = root.AddChild("Chapter").Add<Label>();
    root.SetActive(true);
    EXPECT_EQ(wait.txtNameChapter->Text(), "1.Greenmeadow");
    EXPECT_EQ(home.battleScreen->Alpha(), 0);

    // The wallet got no gold in this test, and still the castle goes from level 1 to 2.
    wait.LevelUpCastleBtn->onClick.Dispatch();
    EXPECT_EQ(wait.castleHpTxt->Text(), "2");

    wait.FightBtn->onClick.Dispatch();
    EXPECT_EQ(battles, std::vector{1});
    EXPECT_EQ(home.battleScreen->Alpha(), 1);
    // The waiting panel must also stop taking taps, since a hidden button could otherwise start a
    // second battle.
    EXPECT_FALSE(home.waitBattleScreen->ReceivesPointer());

    // Set before the battle ends, because that change of state brings back the panel and makes it
    // read the level.
    PlayerModel::ProgressData().CurrentLevel = 8;
    BattleController::SetStateBattle(BattleState::EndBattle);
    EXPECT_EQ(home.waitBattleScreen->Alpha(), 1);
    // This title carries the number of the level and not of the chapter, unlike the fight page,
    // which calls the same theme chapter 2.
    EXPECT_EQ(wait.txtNameChapter->Text(), "8.Sunscorch Dunes");
}

} // namespace
} // namespace Testing
