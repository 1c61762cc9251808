/*
 * Plays wins and losses through the result popup and checks what is granted, saved, shown and
 * doubled. The helpers bring a battle to its end and take snapshots of the player's records, the
 * reward rows and the counters, which the tests compare as whole lists. The way home runs from the
 * popup through the collection of the pickups, and after a win through a card popup, so the tests
 * wait for each stage in turn.
 */
#include "data/heroes/SOHeroDiceData.h"
#include "foundation/pool/VelPoolers.h"
#include "screens/BattleScreensTest.h"
#include "screens/castle/RewardNode.h"
#include "screens/counters/CurrencyManagerUI.h"
#include "screens/home/HomePageManager.h"
#include "screens/pickups/Pickup3D.h"
#include "screens/result/ResultBattlePopup.h"
#include "screens/unpack/UnpackCardPopup.h"

namespace Testing {
namespace {

using namespace UI;
using namespace UI::Popups;
using enum CurrencyType;

class ResultPopupTest : public BattleScreensTest {
protected:
    using Amounts = std::vector<int>;
    using Texts = std::vector<std::string>;

    void Win(int level)
    {
        PlayerModel::ProgressData().CurrentLevel = level;
        EnterFight();
        BattleController::Instance().WinBattle();
    }

    // Opens the result directly, so the level and the share of kills can be chosen freely; the
    // player's own level is left alone. The lambda copies both values because it may run after
    // this method has returned.
    void Lose(int level, float killFraction)
    {
        EnterFight();
        BattleController::SetStateBattle(BattleState::EndBattle);
        ResultBattlePopup::OpenViewAsync([=](ResultBattlePopup& popup) { popup.InitLoseResult(level, killFraction); });
    }

    // The level, the three currencies, the two first heroes' own, and the mage's pieces.
    static Amounts Records()
    {
        CurrencyData& wallet = PlayerModel::CurrencyData();
        return {PlayerModel::ProgressData().CurrentLevel,
                Stored(Gold),
                Stored(Gem),
                Stored(SkillBottle),
                wallet.GetHeroCurrency(ARCHER).Amount,
                wallet.GetHeroCurrency(BOMBER).Amount,
                PlayerModel::HeroData().GetUnlockPeace(MAGE)};
    }

    static Texts Rows()
    {
        Texts rows;
        for (const Handle<RewardNode>& row : The<ResultBattlePopup>().nodes) {
            rows.push_back(row->valueTxt->Text());
        }
        return rows;
    }

    static std::string Counter(CurrencyType type)
    {
        return CurrencyManagerUI::Instance().PCurrencies().at(type)->playerCurrencyTxt->Text();
    }
};

TEST_F(ResultPopupTest, AWinIsGrantedAndSavedWholeInOneFrame)
{
    Win(7);
    const Amounts before = Records();
    // Stops in the first frame in which any record differs, so comparing all of them next proves
    // that nothing is granted later.
    ASSERT_TRUE(StepUntil([&before] { return Records() != before; }));
    const Amounts granted{8, 12, 1, 20, 40, 40, 2};
    EXPECT_EQ(Records(), granted);
    // The rewards are already in the records before the player can press anything.
    EXPECT_EQ(FindTappable("Continue"), nullptr);

    // Starts the game again to show that the same amounts were saved.
    StartGame();
    EXPECT_EQ(Records(), granted);
}

TEST_F(ResultPopupTest, ALossGrantsItsShareWithoutPiecesOrALevelAndGoesStraightHome)
{
    Lose(10, 0.5F);
    Await("Continue");
    StepSeconds(0.3F);
    // Half of the kills earn half of a win's bottles and hero currency, 10 of 20 and 20 of 40,
    // while half of one gem is cut to 0.
    EXPECT_EQ(Rows(), (Texts{"+12", "+0", "+10", "+20", "+20"}));

    AwaitAndTap("Continue");
    Await("FightBtn");
    EXPECT_EQ(Records(), (Amounts{1, 12, 0, 10, 20, 20, 0}));
    EXPECT_EQ(UnpackCardPopup::GetView(), nullptr);
    EXPECT_EQ(Counter(Gold), "12");
}

TEST_F(ResultPopupTest, EachResultIsDoubledOnceWithoutItsPiecesAndTheCountersCatchUp)
{
    // A win at level 1 gives 6 gold, 1 gem, 20 bottles, 40 for each of the two heroes and 2
    // pieces. Doubled, that is 12, 2, 40, 80 and 80, with the pieces still 2. Level 2 then adds
    // twice 7 gold, which makes 26.
    for (const Amounts& after : {Amounts{2, 12, 2, 40, 80, 80, 2}, Amounts{3, 26, 4, 80, 160, 160, 4}}) {
        Win(after.front() - 1);
        AwaitAndTap("Double");
        // A second tap on the same button must not double again.
        Tap(*this, *The<ResultBattlePopup>().RewardBtn);

        Await("UnpackCardPopup/Card");
        EXPECT_EQ(Records(), after);
        EXPECT_EQ(Counter(Gold), std::to_string(Stored(Gold)));
        EXPECT_EQ(Counter(Gem), std::to_string(Stored(Gem)));
        EXPECT_EQ(Scenes::FindComponent<Pickup3D>(), nullptr);
        AwaitAndTap("UnpackCardPopup/Card");
    }
}

TEST_F(ResultPopupTest, DoublingShowersTheCurrenciesOfThisResultAgainButNoPieces)
{
    // The loss comes first so that amounts it left behind would be noticed in the count after the
    // win.
    Lose(10, 0.5F);
    AwaitAndTap("Continue");
    Win(1);
    AwaitAndTap("Double");

    // The bar shows as the collection begins.
    ASSERT_TRUE(StepUntil([] { return HomePageManager::Instance().cg->Alpha() > 0; }, 30));
    SceneObject& pool = VelPoolers::Instance().Object();
    // Two showers of this win's currencies make 214 pickups; the pieces fall only once.
    EXPECT_EQ(pool.FindAllInChildren<Currency3D>().size(), 2U * (6 + 1 + 20 + 40 + 40));
    EXPECT_EQ(pool.FindAllInChildren<HeroPeace3D>().size(), 2U);
}

TEST_F(ResultPopupTest, NothingButACardCanBeTappedBetweenContinueAndHome)
{
    Win(1);
    AwaitAndTap("Continue");
    // Waits for the first frame in which something can be tapped, so a control that becomes
    // available too early is caught.
    ASSERT_TRUE(StepUntil([] { return !TappableControls().empty(); }));
    for (const SceneObject* control : TappableControls()) {
        EXPECT_NE(control->FindInParents<UnpackCardPopup>(), nullptr) << PathOf(*control);
    }

    AwaitAndTap("UnpackCardPopup/Card");
    ASSERT_TRUE(StepUntil([] { return !TappableControls().empty(); }));
    EXPECT_FALSE(UIPopup<>::IsPopupOn());
}

TEST_F(ResultPopupTest, WithEveryHeroUnlockedEachHasARowAndThereAreNoPieces)
{
    for (const HeroDice& hero : SOHeroDiceData::Instance()->heroDices) {
        PlayerModel::HeroData().UnlockHero(hero.id);
    }
    Win(1);
    Await("Continue");
    StepSeconds(0.3F);
    // Gold, gems and bottles come first, then one row of 40 for each of the five heroes.
    EXPECT_EQ(Rows(), (Texts{"+6", "+1", "+20", "+40", "+40", "+40", "+40", "+40"}));
}

} // namespace
} // namespace Testing
