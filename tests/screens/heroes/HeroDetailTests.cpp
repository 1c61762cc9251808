/*
 * Tests the screen of a single hero, where tokens unlock weapons and raise their levels. Each test
 * writes tokens and levels into the save, opens the screen by the hero's place among the unlocked
 * ones, and then taps the weapons or calls their handler directly. The direct calls matter, since
 * the handler must refuse by itself what the screen does not offer. Tokens and levels are then
 * read from the save to show what was really charged.
 */
#include "screens/CollectionTest.h"

#include <limits>

namespace Testing {
namespace {

class HeroDetailTest : public CollectionTest {
protected:
    // The weapon on each face of the hero's die, in the order of the faces.
    static std::vector<int> FaceWeapons(const HomeHeroDetailScreen& screen)
    {
        std::vector<int> weapons;
        for (const auto& side : screen.sides) {
            weapons.push_back(side->weaponId());
        }
        return weapons;
    }
};

TEST_F(HeroDetailTest, WeaponsAreUnlockedInOrderAndTakeOverTheirFaces)
{
    Tokens(ARCHER) = 185;
    const HomeHeroDetailScreen& screen = OpenHeroDetail(0);
    EXPECT_EQ(FaceWeapons(screen), (std::vector{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(screen.powerTxt->Text(), "14");

    // The third weapon waits for the second. The 185 tokens would pay for it, so it is the order
    // and not the price that keeps it shut, even when its handler is called directly.
    EXPECT_FALSE(IsShown(*screen.weapons[2]->priceTxt));
    EXPECT_FALSE(CanTap(screen.weapons[2]->Object()));
    screen.weapons[2]->OnButtonClick();
    EXPECT_EQ(Tokens(ARCHER), 185);

    ASSERT_TRUE(Tap(*this, *screen.weapons[1]));
    // The second weapon takes the last three faces. The third later takes just the last of those,
    // which leaves three, two and one.
    EXPECT_EQ(FaceWeapons(screen), (std::vector{1, 1, 1, 2, 2, 2}));
    Step(3);
    // A few frames in, only the faces that changed are animating: face 2 keeps its full size while
    // face 3 is still growing.
    EXPECT_EQ(screen.sides[2]->Object().LocalScale().x, 1);
    EXPECT_LT(screen.sides[3]->Object().LocalScale().x, 1);

    ASSERT_TRUE(Tap(*this, *screen.weapons[2]));
    EXPECT_EQ(FaceWeapons(screen), (std::vector{1, 1, 1, 2, 2, 3}));
    EXPECT_EQ(screen.powerTxt->Text(), "50");

    StartGame();
    // Both unlocks together cost 180, and what is left of the 185 was saved.
    EXPECT_EQ(Tokens(ARCHER), 5);
    EXPECT_TRUE(Heroes().IsWeaponUpgradeUnlocked(ARCHER, SPECIAL_WEAPON));
}

TEST_F(HeroDetailTest, ALevelCostsItsPriceAndIsRefusedWhenTokensAreShort)
{
    // The first level costs 20, which leaves 29, one token short of the 30 for the next.
    Tokens(BOMBER) = 49;
    const HomeHeroDetailScreen& screen = OpenHeroDetail(1);
    const WeaponUpgradeDetail& weapon = *screen.weapons[0];
    EXPECT_TRUE(weapon.upgradeableIcon->IsActiveSelf());

    ASSERT_TRUE(Tap(*this, weapon));
    EXPECT_EQ(weapon.currentLevelTxt->Text(), "Lv.2");
    EXPECT_EQ(weapon.currentDamageTxt->Text(), "5");
    EXPECT_EQ(weapon.priceTxt->Text(), "30");
    EXPECT_EQ(weapon.priceTxt->color, weapon.noMoneyColor);
    EXPECT_FALSE(weapon.upgradeableIcon->IsActiveSelf());

    // The upgrade and the unlock are both refused, each with its own message, and the tokens stay
    // at 29.
    ASSERT_TRUE(Tap(*this, weapon));
    ASSERT_TRUE(Tap(*this, *screen.weapons[1]));
    EXPECT_EQ(CountLogged("Not enough currency to upgrade!"), 1);
    EXPECT_EQ(CountLogged("Not enough currency to unlock!"), 1);
    EXPECT_EQ(Tokens(BOMBER), 29);
    EXPECT_EQ(Heroes().GetWeaponUpgradeLevel(BOMBER, LIGHT_WEAPON), 2);
    EXPECT_FALSE(Heroes().IsWeaponUpgradeUnlocked(BOMBER, HEAVY_WEAPON));
}

TEST_F(HeroDetailTest, AWeaponThatGainsNothingHasNoBadgeAndTakesNoTokens)
{
    Heroes().UnlockHero(WITCH);
    Heroes().UnlockWeaponUpgrade(WITCH, SPECIAL_WEAPON);
    Tokens(WITCH) = 500;
    // Changes the catalogue entry of the last hero's last weapon, which is the one opened below.
    // It must happen before the screen is opened and draws the price.
    SOHeroDiceData::Instance()->heroDices.back().weaponData.back().increaseDamagePerLevel = 0;
    WeaponUpgradeDetail& orb = *OpenHeroDetail(2).weapons[2];

    EXPECT_EQ(orb.plusDamageTxt->Text(), "MAX");
    EXPECT_FALSE(IsShown(*orb.priceTxt));
    EXPECT_FALSE(orb.upgradeableIcon->IsActiveSelf());
    // There are tokens enough, so only the missing gain can be the reason for the refusal.
    orb.OnButtonClick();
    EXPECT_EQ(Tokens(WITCH), 500);
    EXPECT_EQ(Heroes().GetWeaponUpgradeLevel(WITCH, SPECIAL_WEAPON), 1);
}

TEST_F(HeroDetailTest, TheHighestLevelsNeitherOverflowNorCanBePassed)
{
    constexpr int MOST = std::numeric_limits<int>::max();
    Heroes().SetWeaponUpgradeLevel(ARCHER, LIGHT_WEAPON, MOST);
    Tokens(ARCHER) = MOST;
    const HomeHeroDetailScreen& screen = OpenHeroDetail(0);

    // Neither the level nor the power has room to grow in an int. The handler must not charge, and
    // the power has to stop at the largest int and not wrap round.
    screen.weapons[0]->OnButtonClick();
    EXPECT_EQ(Tokens(ARCHER), MOST);
    EXPECT_EQ(screen.powerTxt->Text(), std::to_string(MOST));
}

TEST_F(HeroDetailTest, TheArrowsGoRoundTheUnlockedHeroesAndBackLeadsToTheList)
{
    Heroes().UnlockHero(WITCH);
    // The index counts unlocked heroes only. With Archer, Bomber and Witch it is 2 for the Witch,
    // and the arrows skip the two locked heroes.
    HomeHeroDetailScreen& screen = OpenHeroDetail(2);

    ASSERT_TRUE(Tap(*this, *screen.btnNext));
    EXPECT_EQ(screen.heroNameTxt->Text(), "Archer");
    ASSERT_TRUE(Tap(*this, *screen.btnPrevious));
    ASSERT_TRUE(Tap(*this, *screen.btnPrevious));
    EXPECT_EQ(screen.heroNameTxt->Text(), "Bomber");

    // An index past the end must act like the first hero, since the next one after it is the
    // Bomber.
    screen.InitView(99);
    screen.OnNextClick();
    EXPECT_EQ(screen.currentHeroId, BOMBER);

    GoTo("Back");
    EXPECT_EQ(UIView<>::CurrentScreen(), HomeHeroScreen::GetView());
}

} // namespace
} // namespace Testing
