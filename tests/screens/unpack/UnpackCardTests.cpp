/*
 * Checks the card popup that follows a win: dealing, flipping one card, unlocking what it holds
 * and leading home. Each opening deals a new hand from the shared upgrade catalogue, so tests
 * steer the deal by editing that catalogue or the player's unlocks beforehand. What the player
 * gains is read from the hero data, in one case after the game has been started again.
 */
#include "screens/BattleScreensTest.h"
#include "screens/unpack/UnpackCardPopup.h"
#include "screens/unpack/UnpackedCard.h"

namespace Testing {
namespace {

using namespace UI::Popups;

class UnpackCardTest : public BattleScreensTest {
protected:
    // The view may not exist yet when the opening call returns, so frames are stepped until it
    // does; later openings find it already loaded.
    UnpackCardPopup& Open()
    {
        UnpackCardPopup::OpenViewAsync();
        EXPECT_TRUE(StepUntil([] { return UnpackCardPopup::GetView() != nullptr; }));
        return The<UnpackCardPopup>();
    }

    // Averages the share of skill cards over several deals. Both the number of deals and the size
    // of each hand must be above zero, as they are divisors.
    float ShareOfSkillCards(int deals)
    {
        float share = 0;
        for (int i = 0; i < deals; ++i) {
            const auto& cards = Open().cards;
            const auto skills = std::ranges::count_if(cards, [](const auto& card) { return card->isSpecial; });
            share += static_cast<float>(skills) / static_cast<float>(cards.size());
        }
        return share / static_cast<float>(deals);
    }

    // Adds up both heroes, since the flipped card may belong to either.
    static int Unlocks()
    {
        const HeroData& heroes = PlayerModel::HeroData();
        return heroes.GetTotalUnlockedUpgrades(ARCHER) + heroes.GetTotalUnlockedUpgrades(BOMBER);
    }

    static SOHeroUpgradeData& Catalogue() { return *SOHeroUpgradeData::Instance(); }
};

TEST_F(UnpackCardTest, OnlyTheFirstTapAfterTheDealFlipsAndUnlocks)
{
    const int before = Unlocks();
    const UnpackCardPopup& popup = Open();
    // While the cards are still being dealt they must not take taps.
    EXPECT_FALSE(CanTap(popup.cards.back()->Object()));

    Await("UnpackCardPopup/Card");
    // The second card is tapped first, so the test also shows that the flip follows the tap and
    // not the position.
    Tap(*this, *popup.cards[1]);
    Tap(*this, *popup.cards[0]);
    // The popup stays open 2.7 seconds after the taps and has closed by 3.
    StepSeconds(2.7F);
    EXPECT_FALSE(popup.cards[1]->backFace->Object().IsActiveSelf());
    EXPECT_TRUE(popup.cards[0]->backFace->Object().IsActiveSelf());
    EXPECT_TRUE(popup.IsOpen());

    StepSeconds(0.3F);
    EXPECT_FALSE(popup.IsOpen());
    // Opening again reuses the view, so the flipped card has to be turned back.
    EXPECT_TRUE(Open().cards[1]->backFace->Object().IsActiveSelf());

    StartGame();
    EXPECT_EQ(Unlocks(), before + 1);
}

TEST_F(UnpackCardTest, TwoCardsInFiveAreSkillsUnlessOneKindRunsOut)
{
    EXPECT_NEAR(ShareOfSkillCards(100), 0.4F, 0.1F);

    // Empties the skills and keeps the old list for restoring. With one kind left each hand is all
    // or nothing, so the shares can be compared exactly.
    const auto skills = std::exchange(Catalogue().skillUpgrades, {});
    EXPECT_EQ(ShareOfSkillCards(8), 0);

    Catalogue().skillUpgrades = skills;
    for (SOSideUpgrade& set : Catalogue().sideUpgrades) {
        set.sideData.clear();
    }
    EXPECT_EQ(ShareOfSkillCards(8), 1);
}

TEST_F(UnpackCardTest, ASkillIsDealtOnlyOnceAWeaponThatCarriesItIsUnlocked)
{
    class HeavyWeaponSkill final : public SOSkillData {
        // Nothing is read from JSON here, so the skill can be built in code with only the weapons
        // set.
        void ReadKindFields(JsonObject& /*json*/) override {}
    };
    const auto skill = std::make_shared<HeavyWeaponSkill>();
    skill->applyToWeapons = {HEAVY_WEAPON};
    const SOSkillUpgrade set{ARCHER, {skill}};

    // The pool is given a pointer to the local set, and the same set is offered again after the
    // unlock, so only the weapon makes the difference.
    EXPECT_TRUE(UnpackCardPopup::BuildSkillPoolFilteredByWeapons({&set}).empty());
    PlayerModel::HeroData().UnlockWeaponUpgrade(ARCHER, HEAVY_WEAPON);
    EXPECT_EQ(UnpackCardPopup::BuildSkillPoolFilteredByWeapons({&set}).size(), 1U);
}

TEST_F(UnpackCardTest, ACardShowsThePlayersLevelOfItsSkill)
{
    const SOSkillData& skill = *Catalogue().FindSkillUpgrades(ARCHER)->skillData.front();
    PlayerModel::HeroData().SetSkillUpgradeLevel(ARCHER, skill.id, 3);

    UnpackedCard& card = *Open().cards.front();
    // Overrides whatever was dealt, so the check does not depend on chance.
    card.SetSpecialData(ARCHER, skill.id);
    EXPECT_EQ(std::ranges::count_if(card.stars, [](const auto& star) { return star->Object().IsActiveSelf(); }), 3);
    EXPECT_EQ(card.description->Text(), skill.GetSkillDescription(3));
}

TEST_F(UnpackCardTest, WithNothingToDealAWinLeadsHomeWithThePageBar)
{
    Catalogue().sideUpgrades.clear();
    Catalogue().skillUpgrades.clear();

    // The second time the popup has been loaded, and goes home within the call that opens it.
    for (int win = 0; win < 2; ++win) {
        EnterFight();
        BattleController::Instance().WinBattle();
        AwaitAndTap("Continue");
        Await("FightBtn");
        // The fight button alone would not show that the page bar has come back.
        Await("Pages/Tower");
    }
}

} // namespace
} // namespace Testing
