/*
 * Tests the row of currency counters and the items that fly to them. Signals choose which counters
 * are on show, while the wallet holds the real amounts. A counter does not follow the wallet on
 * its own: it reads it when it appears, when it is forced, or when an item lands. The tests
 * therefore change the wallet and the counter in separate steps and check what is shown in
 * between.
 */
#include "screens/HomeTest.h"
#include "screens/counters/CurrencyController.h"
#include "ui/flying/CurrencyMoveSpawner.h"

namespace Testing {
namespace {

using enum CurrencyType;

class CounterTest : public HomeTest {
protected:
    static CurrencyManagerUI& Manager() { return CurrencyManagerUI::Instance(); }

    // The names of the counters on show, from the left.
    static std::string Shown()
    {
        std::string names;
        for (const SceneObject& counter : Manager().Object().Children()) {
            // Every name is followed by a space, so the expected texts end in one, and an empty
            // text means that no counter is on show.
            names += counter.IsActiveSelf() ? counter.Name() + " " : "";
        }
        return names;
    }

    static bool IsAnythingFlying()
    {
        // The search starts at the root, because the spawner need not be under the counters. It
        // has to be gone once its last item has landed, or the waits below would run out.
        return Manager().Object().Root().FindInChildren<CurrencyMoveSpawner>() != nullptr;
    }
};

TEST_F(CounterTest, EachSceneOfTheGameShowsItsOwnCounters)
{
    EXPECT_EQ(Shown(), "Gold Gem ");
    GameSignal::UI::ShowCurrency.Dispatch({Gold, Gem, SkillBottle});
    EXPECT_EQ(Shown(), "Gold Gem SkillBottle ");
    // The hero's counter takes the place of the bottles, and the gold and gem counters stay.
    GameSignal::UI::ShowHeroCurrency.Dispatch(1);
    EXPECT_EQ(Shown(), "Gold Gem HeroCurrency ");
    ASSERT_TRUE(Tap(*this, "FightBtn"));
    EXPECT_EQ(Shown(), "");
    // The end of a battle brings back the standard pair, not the set that was on show before the
    // fight.
    GameSignal::Battle::OnEndBattle.Dispatch();
    EXPECT_EQ(Shown(), "Gold Gem ");
}

TEST_F(CounterTest, AWalletCounterReadsItsAmountOnlyWhenShownOrForced)
{
    Wallet().Add(Gold, 1234);
    Wallet().Add(SkillBottle, 20);
    // Gold was already on show, so being listed again does not make it read the wallet. The
    // bottles appear anew and do read it.
    GameSignal::UI::ShowCurrency.Dispatch({Gold, SkillBottle});
    EXPECT_EQ(CounterText(Gold), "0");
    EXPECT_EQ(CounterText(SkillBottle), "20");

    PlayerCurrencyView::ForceValue.Dispatch();
    EXPECT_EQ(CounterText(Gold), "1.23K");
}

TEST_F(CounterTest, TheHeroCounterFollowsOnlyItsHero)
{
    const HeroCurrencyView& view = *Manager().heroCurrencyView;
    GameSignal::UI::ShowHeroCurrency.Dispatch(3);
    EXPECT_EQ(view.heroCurrencyImg->sprite, Sprite("menu/token-bomber"));

    CurrencyData tokens;
    // Both heroes gain at once while the third is on show. The other hero's 7 must not appear
    // until the counter is switched to him.
    tokens.HeroCurrencies = {{3, 40}, {1, 7}};
    Wallet().AddAllCurrency(tokens);
    EXPECT_EQ(view.heroCurrencyTxt->Text(), "40");

    GameSignal::UI::ShowHeroCurrency.Dispatch(1);
    EXPECT_EQ(view.heroCurrencyTxt->Text(), "7");
}

TEST_F(CounterTest, APickupsItemBringsTheStoredAmountWhenItLands)
{
    Wallet().Add(Gem, 3);
    GameSignal::Currency::CurrencySpawnEffect.Dispatch(Gem, {0, -3, 0});
    Step(5);
    EXPECT_TRUE(IsAnythingFlying());
    EXPECT_EQ(CounterText(Gem), "0");

    ASSERT_TRUE(StepUntil([] { return !IsAnythingFlying(); }, 2));
    EXPECT_EQ(CounterText(Gem), "3");
}

TEST_F(CounterTest, NothingFliesToACounterThatIsHiddenOrHasNoEffect)
{
    Counter(Gold).useEffect = false;
    // Each signal has one reason to be ignored: gold is on show but has its effect turned off, and
    // the bottles are not on show.
    GameSignal::Currency::CurrencySpawnEffect.Dispatch(Gold, Vector3(0));
    GameSignal::Currency::CurrencySpawnEffect.Dispatch(SkillBottle, Vector3(0));
    EXPECT_FALSE(IsAnythingFlying());
}

TEST_F(CounterTest, AGainCountsUpAsItsItemsLand)
{
    CurrencyController::AddCurrency(Gem, 150, Vector3(0), false);
    CurrencyController::AddCurrency(Gold, 150, {1, 2, 0}, false);
    // These calls launch the items without crediting the wallet, so the counter is given its new
    // total by hand below.
    EXPECT_EQ(Wallet().GetAmount(Gem), 0);

    Counter(Gold).OnCurrencyChanged(Gold, 150);
    // A gain of 150 at 10 for each item. The counter climbs as they land, so a value between 0 and
    // 150 must be seen first.
    EXPECT_EQ(Counter(Gold).valuePerItem, 10);
    ASSERT_TRUE(StepUntil([] { return CounterText(Gold) != "0"; }, 2));
    EXPECT_LT(std::stoi(CounterText(Gold)), 150);

    ASSERT_TRUE(StepUntil([] { return !IsAnythingFlying(); }, 3));
    EXPECT_EQ(CounterText(Gold), "150");
}

TEST_F(CounterTest, AGainAfterOneOfAFractionStillSendsAnItemForEachCoin)
{
    PlayerCurrencyView& gold = Counter(Gold);
    gold.OnCurrencyChanged(Gold, 0.25F);
    // A gain of less than one coin gives an item value of 0. The next gain, 3.25 - 0.25 = 3, must
    // work out a new one and not keep the zero.
    ASSERT_EQ(gold.valuePerItem, 0);

    gold.OnCurrencyChanged(Gold, 3.25F);
    EXPECT_EQ(gold.valuePerItem, 1);
}

TEST_F(CounterTest, ALossRisesInRedAndFades)
{
    Wallet().Add(Gold, 100);
    // Brings the counter up to 100 first. Without it the change to 70 would start from 0 and count
    // as a gain.
    PlayerCurrencyView::ForceValue.Dispatch();
    Wallet().Spend(Gold, 30);
    Counter(Gold).OnCurrencyChanged(Gold, 70);
    EXPECT_EQ(CounterText(Gold), "70");

    // The newest label is the last one under the counter. It is hidden and not destroyed at the
    // end, so the reference can still be read then.
    const Label& loss = *Counter(Gold).Object().FindAllInChildren<Label>().back();
    const float startY = loss.Object().Position().y;
    EXPECT_EQ(loss.Text(), "-30");
    StepSeconds(1);
    EXPECT_GT(loss.Object().Position().y, startY);
    EXPECT_LT(loss.Alpha(), 1);
    StepSeconds(2.1F);
    EXPECT_FALSE(loss.Object().IsActiveSelf());
}

} // namespace
} // namespace Testing
