/*
 * Exercises the skill book screen through the real game: each test writes unlocks, levels and
 * bottles into the save, opens the book, then taps, drags or steps time and reads the cards back.
 * The records have to be set before the book is opened, because the cards are drawn from them at
 * that point. The flip tests instead watch the widths of the pages while time is stepped in small
 * amounts. Tests that sell something also check the wallet or the saved level, not just the card.
 */
#include "screens/CollectionTest.h"
#include "screens/counters/CurrencyManagerUI.h"
#include "ui/overlays/Toast.h"

namespace Testing {
namespace {

class SkillBookTest : public CollectionTest {
protected:
    // The ids of single cards in the Archer's book. Their slots on the page are fixed: 101 sits in
    // slot 0, 103 in slot 2, 151 in slot 6, 153 in slot 8 and 155 in slot 10.
    static constexpr int FULL_QUIVER = 101;
    static constexpr int HEAVY_DRAW = 103;
    static constexpr int RICOCHET = 151;
    static constexpr int VENOM_TIPS = 153;
    static constexpr int BRAMBLES = 155;

    // The price for leaving the given level, not for reaching it: a card at level 1 shows
    // PriceOf(id, 1) and stands at level 2 once that is paid.
    static int PriceOf(int skillId, int level)
    {
        return SOHeroUpgradeData::Instance()->GetSkillById(ARCHER, skillId)->GetPrice(level);
    }

    // A character for each page: open, shut, or on its way.
    static std::string PageStates(const HomeSkillScreen& book)
    {
        std::string states;
        for (const auto& page : book.SkillPages) {
            const float width = page->Object().LocalScale().x;
            // The comparisons are exact, so a flip has to end on a width of precisely 1 or 0. A
            // page left at 0.999 would still read as on its way.
            states += width == 1 ? 'O' : width == 0 ? '.' : '/';
        }
        return states;
    }

    // Looks only at page 0, which is the Archer's, so a test using this must set up the Archer's
    // cards.
    static SkillBookElement& Slot(const HomeSkillScreen& book, std::size_t slot)
    {
        return *book.SkillPages.at(0)->elements.at(slot);
    }
};

TEST_F(SkillBookTest, CardsKeepTheirCataloguePlacesAndAnEmptyPageSaysWhereToWinThem)
{
    Heroes().UnlockSideUpgrade(ARCHER, FULL_QUIVER);
    Heroes().UnlockSideUpgrade(ARCHER, HEAVY_DRAW);
    Heroes().UnlockSkillUpgrade(ARCHER, RICOCHET);
    const HomeSkillScreen& book = OpenBook();

    std::string slots;
    for (const auto& slot : book.SkillPages.at(0)->elements) {
        slots += slot->IsEmpty() ? '.' : slot->Title->Text().front();
    }
    // One character for each of the twelve slots, the initial of the title where a card is won.
    // Locked cards leave gaps, so the won ones do not close up to the left.
    EXPECT_EQ(slots, "F.H...R.....");
    EXPECT_EQ(book.skillCountTxt->Text(), "3/11");
    EXPECT_FALSE(book.SkillPages.at(0)->emptyHint->IsActiveSelf());
    EXPECT_TRUE(book.SkillPages.at(1)->emptyHint->IsActiveSelf());
}

TEST_F(SkillBookTest, ALevelCostsTheBottlesShownAndIsRefusedWhenTheyAreShort)
{
    Heroes().UnlockSkillUpgrade(ARCHER, BRAMBLES);
    // One bottle less than the second upgrade costs. After the first purchase the wallet holds
    // exactly this, which makes the second tap the narrowest possible refusal.
    const int left = PriceOf(BRAMBLES, 2) - 1;
    Bottles() = PriceOf(BRAMBLES, 1) + left;
    const SkillBookElement& card = Slot(OpenBook(), 10);
    EXPECT_EQ(card.priceTxt->Text(), std::to_string(PriceOf(BRAMBLES, 1)));

    ASSERT_TRUE(Tap(*this, *card.upgradeButton)) << "The page opens at its first card";
    EXPECT_EQ(card.priceTxt->Text(), std::to_string(PriceOf(BRAMBLES, 2)));
    // At level 2 the star at index 1 is lit and the one at index 2 is not, so a star's index is
    // its level minus one.
    EXPECT_TRUE(IsShown(*card.stars[1]));
    EXPECT_FALSE(IsShown(*card.stars[2]));
    EXPECT_EQ(CurrencyManagerUI::Instance().PCurrencies().at(CurrencyType::SkillBottle)->playerCurrencyTxt->Text(),
              std::to_string(left));

    ASSERT_TRUE(Tap(*this, *card.upgradeButton));
    EXPECT_EQ(CountLogged("Not enough currency to upgrade!"), 1);
    EXPECT_EQ(Handle<ToastItem>(Scenes::FindComponent<ToastItem>())->toastTxt->Text(),
              "Not enough currency to upgrade!");

    // Starting the game again shows what was saved: the paid level is kept, and the refused tap
    // changed neither the bottles nor the level.
    StartGame();
    EXPECT_EQ(Bottles(), left);
    EXPECT_EQ(Heroes().GetSkillUpgradeLevel(ARCHER, BRAMBLES), 2);
}

TEST_F(SkillBookTest, ALevelWithoutAPriceIsOfferedAsFree)
{
    Heroes().UnlockSkillUpgrade(ARCHER, VENOM_TIPS);
    // With an empty wallet the tap can succeed only if a missing price counts as nothing to pay,
    // not as a level that cannot be bought.
    Bottles() = 0;
    const SkillBookElement& card = Slot(OpenBook(), 8);

    EXPECT_TRUE(card.freeTag->IsActiveInHierarchy());
    EXPECT_FALSE(IsShown(*card.priceTxt));
    ASSERT_TRUE(Tap(*this, *card.upgradeButton));
    EXPECT_EQ(Heroes().GetSkillUpgradeLevel(ARCHER, VENOM_TIPS), 2);
}

TEST_F(SkillBookTest, ACardAtTheRecordsCapIsMaxedOutHoweverManyLevelsTheCatalogueHas)
{
    // Gives the first card a row for level 6. The single purchase below goes from 4 to 5, and the
    // card must then be maxed out even though the catalogue has a further row.
    SOHeroUpgradeData::Instance()->sideUpgrades.at(0).sideData.at(0).levelData.push_back({6, 70, {{1, 20}}});
    Heroes().UnlockSideUpgrade(ARCHER, FULL_QUIVER);
    Heroes().SetSideUpgradeLevel(ARCHER, FULL_QUIVER, 4);
    // Plenty of bottles, so a lack of money cannot be what hides the button.
    Bottles() = 100000;
    const SkillBookElement& card = Slot(OpenBook(), 0);

    EXPECT_FALSE(card.maxedOut->IsActiveSelf());
    ASSERT_TRUE(Tap(*this, *card.upgradeButton));
    EXPECT_TRUE(card.maxedOut->IsActiveSelf());
    EXPECT_FALSE(IsShown(*card.upgradeButton));
}

TEST_F(SkillBookTest, ADragThatBeginsOnAButtonScrollsTheOpenPageAndBuysNothing)
{
    WinEveryCard(ARCHER, 1);
    Bottles() = 100;
    const HomeSkillScreen& book = OpenBook();
    SceneObject& lastButton = Slot(book, 10).upgradeButton->Object();
    // The last card starts out of reach, which proves that the later success comes from the
    // scrolling.
    EXPECT_FALSE(CanTap(lastButton));

    // The drag starts right on the button of another won card. If the release counted as a tap,
    // the bottles checked at the end would have been spent.
    const Vector2 start = ScreenPoint(Slot(book, 1).upgradeButton->Object());
    Drag(*this, start, start + Vector2(0, 600), 4);
    StepSeconds(2);
    EXPECT_TRUE(CanTap(lastButton));
    EXPECT_EQ(Bottles(), 100);
}

TEST_F(SkillBookTest, ThePagesInBetweenFlipOneAfterAnother)
{
    UnlockEveryHero();
    const HomeSkillScreen& book = OpenBook();

    ASSERT_TRUE(Tap(*this, *book.PageButtons[3]));
    EXPECT_EQ(book.heroNameTxt->Text(), "Gunslinger");
    // This short offset places every later sample inside a flip and not on the border between two,
    // where a frame more or less would change the result.
    StepSeconds(0.1F);
    // From page 0 to page 3: the pages on the way and the target already lie open, and the front
    // one closes first. Each close takes one PageCloseDuration, until only page 3 is left.
    for (const char* expected : {"/OOO.", "./OO.", "../O.", "...O."}) {
        EXPECT_EQ(PageStates(book), expected);
        StepSeconds(HomeSkillScreen::PageCloseDuration);
    }

    ASSERT_TRUE(Tap(*this, *book.PageButtons[1]));
    StepSeconds(0.1F);
    EXPECT_EQ(PageStates(book), ".OO/.");
    // On the way back the page that closes first must have the highest sibling index, so the order
    // runs 3, 2, 1.
    EXPECT_GT(book.SkillPages[3]->Object().SiblingIndex(), book.SkillPages[2]->Object().SiblingIndex());
    EXPECT_GT(book.SkillPages[2]->Object().SiblingIndex(), book.SkillPages[1]->Object().SiblingIndex());
}

TEST_F(SkillBookTest, AFlipThatIsCutShortDoesNotDisturbWhatFollowsIt)
{
    UnlockEveryHero();
    HomeSkillScreen& book = OpenBook();

    ASSERT_TRUE(Tap(*this, *book.PageButtons[4]));
    ASSERT_TRUE(Tap(*this, *book.PageButtons[2]));
    StepSeconds(0.1F);
    // The second tap comes before the first flip has got anywhere. The book acts as if it had
    // reached page 4: pages 0 and 1 are shut at once and page 4 starts closing towards page 2.
    EXPECT_EQ(PageStates(book), "..OO/");

    // Closing in the middle of a flip must drop it. The wait is long enough for a leftover flip to
    // show itself by moving pages after the book has opened afresh on the Archer.
    book.Close();
    book.Open();
    StepSeconds(2);
    EXPECT_EQ(PageStates(book), "O....");
    EXPECT_EQ(book.heroNameTxt->Text(), "Archer");
}

// Every level of every card, since each has a text of its own.
TEST_F(SkillBookTest, EveryCardsTextIsLargeEnoughToRead)
{
    constexpr float SMALLEST_READABLE = 28;
    UnlockEveryHero();
    HomeSkillScreen& book = OpenBook();

    for (int level = 1; level <= HeroData::maxLevel; ++level) {
        for (int heroId = ARCHER; heroId <= WITCH; ++heroId) {
            WinEveryCard(heroId, level);
        }
        // The levels were written straight into the records, so the open book has to be told to
        // draw them.
        book.RefreshView();
        for (const SkillBookElement* card : book.Object().FindAllInChildren<SkillBookElement>()) {
            if (card->IsEmpty()) {
                continue;
            }
            for (const Handle<Label>& label : {card->Title, card->description}) {
                EXPECT_FALSE(label->Overflows()) << label->Text();
                // The label's own size is not enough, since the card's background is scaled as
                // well: a 40 point text on a card scaled to 0.5 would count as 20 and fail.
                EXPECT_GE(label->ShownSize() * card->bg->Object().LocalScale().y, SMALLEST_READABLE) << label->Text();
            }
        }
    }
}

} // namespace
} // namespace Testing
