/*
 * Tests the list of heroes, which is split into unlocked and locked cards. Pieces and tokens are
 * written to the save before the list is opened, and the cards are checked for progress, badges
 * and whether they can be tapped. The longest test unlocks three heroes in a row and follows each
 * from the tap, through its popup, to its new place in the list.
 */
#include "screens/CollectionTest.h"
#include "screens/heroes/NewHeroPopup.h"

namespace Testing {
namespace {

using Names = std::vector<std::string>;

class HeroListTest : public CollectionTest {
protected:
    // The names in the order in which the cards are found under the list, so a comparison also
    // checks their places.
    static Names NamesIn(SceneObject& list)
    {
        Names names;
        for (const HeroElementUI* card : list.FindAllInChildren<HeroElementUI>()) {
            names.push_back(card->name->Text());
        }
        return names;
    }
};

TEST_F(HeroListTest, ALockedCardShowsHowFarItsPiecesHaveCome)
{
    // Far more pieces than the twelve needed, so the text must stop at 12/12.
    Heroes().AddUnlockPeace(MAGE, 99);
    Heroes().AddUnlockPeace(GUNSLINGER, 3);
    const HomeHeroScreen& screen = OpenHeroList();

    const HeroElementUI& ready = *screen.lockedElements.at(0);
    EXPECT_EQ(ready.unlockProgressTxt->Text(), "12/12");
    EXPECT_TRUE(ready.unlockableIcon->IsActiveInHierarchy());
    EXPECT_TRUE(ready.shinyEffect->IsPlaying());
    EXPECT_TRUE(CanTap(ready.Object()));

    // Three pieces of twelve fill a quarter of the bar. A hero with pieces shows the picture of a
    // piece, while one without any shows the locked portrait and no bar.
    const HeroElementUI& begun = *screen.lockedElements.at(1);
    EXPECT_EQ(begun.unlockProgressTxt->Text(), "3/12");
    EXPECT_FLOAT_EQ(begun.unlockProgress->FillAmount(), 0.25F);
    EXPECT_EQ(begun.lockedHeroIcon->sprite, Sprite("menu/piece-gunslinger"));
    EXPECT_FALSE(CanTap(begun.Object()));

    const HeroElementUI& untouched = *screen.lockedElements.at(2);
    EXPECT_FALSE(IsShown(*untouched.unlockProgress));
    EXPECT_EQ(untouched.lockedHeroIcon->sprite, Sprite("menu/hero-witch-locked"));
}

TEST_F(HeroListTest, OnlyAHeroWhoCanBuySomethingWearsABadge)
{
    // One token below the cheapest purchase, against exactly enough for it.
    Tokens(ARCHER) = 19;
    Tokens(BOMBER) = 20;
    const HomeHeroScreen& screen = OpenHeroList();

    EXPECT_EQ(screen.unlockedElements.at(0)->currencyTxt->Text(), "19");
    EXPECT_FALSE(screen.unlockedElements.at(0)->upgradeableIcon->IsActiveSelf());
    EXPECT_TRUE(screen.unlockedElements.at(1)->upgradeableIcon->IsActiveSelf());
}

TEST_F(HeroListTest, HeroesUnlockedOneAfterAnotherAllJoinTheListWhenTheirPopupCloses)
{
    for (const int heroId : {MAGE, GUNSLINGER, WITCH}) {
        Heroes().AddUnlockPeace(heroId, 99);
    }
    const HomeHeroScreen& screen = OpenHeroList();

    for (const int heroId : {MAGE, GUNSLINGER, WITCH}) {
        const Names before = NamesIn(*screen.unlockedContent);
        // A hero leaves the locked list once his popup has closed, so the next one is always at
        // the front.
        ASSERT_TRUE(Tap(*this, *screen.lockedElements.at(0)));
        EXPECT_TRUE(Heroes().IsHeroUnlocked(heroId));

        StepSeconds(0.3F);
        // Nothing may be tapped while the popup is coming in, or a second hero could be unlocked
        // under it.
        EXPECT_EQ(TappableControls().size(), 0U);
        StepSeconds(0.4F);
        // The save already has the hero, but the list waits for the popup to close.
        EXPECT_EQ(NamesIn(*screen.unlockedContent), before);

        ASSERT_TRUE(Tap(*this, *Popups::NewHeroPopup::GetView()->closeButton));
        StepSeconds(1);
        EXPECT_EQ(NamesIn(*screen.unlockedContent).size(), before.size() + 1);
        // The page bar must answer again after each popup, so that no block on input is left
        // behind.
        EXPECT_NE(FindTappable("Pages/Fight"), nullptr);
    }
    // The Mage stands between two heroes who were there before him, so new cards are put in their
    // proper place and not simply added at the end.
    EXPECT_EQ(NamesIn(*screen.unlockedContent), (Names{"Archer", "Mage", "Bomber", "Gunslinger", "Frost Witch"}));
    EXPECT_EQ(NamesIn(*screen.lockedContent), Names{});
}

} // namespace
} // namespace Testing
