// The fixture of the hero screens and the skill book, with the ways in which a test enriches the save.
#pragma once

#include "data/records/PlayerModel.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "screens/book/HomeSkillScreen.h"
#include "screens/heroes/HomeHeroDetailScreen.h"
#include "screens/heroes/HomeHeroScreen.h"
#include "support/GameTest.h"

namespace Testing {

using namespace Games::Scripts;
using namespace Games::Scripts::UI;

// Tests change the save directly through the references that Heroes, Tokens and Bottles return,
// then open a screen by taps. Assigning to `Tokens(heroId)`, for example, sets what that hero can
// spend.
class CollectionTest : public GameTest {
protected:
    // Every hero gets the same plain figures, so that the tests hold however the game is tuned.
    void SetUp() override
    {
        // Comes first, so that the plain figures replace the game's own and are not overwritten by
        // the start.
        GameTest::SetUp();
        for (HeroDice& hero : SOHeroDiceData::Instance()->heroDices) {
            hero.peaceRequired = 12;
            // Replaces the whole list, so each hero has exactly these three weapons, and figures
            // not named here keep their defaults. The second does more damage than the third
            // although it costs less, so price and strength do not rank them alike.
            hero.weaponData = {{.id = 1, .baseCost = 20, .baseDamage = 4, .increaseCostPerLevel = 10},
                               {.id = 2, .unlockPrice = 60, .baseDamage = 9},
                               {.id = 3, .unlockPrice = 120, .baseDamage = 6}};
        }
    }

    static HeroData& Heroes() { return PlayerModel::HeroData(); }
    static int& Tokens(int heroId) { return PlayerModel::CurrencyData().GetHeroCurrency(heroId).Amount; }
    static int& Bottles() { return PlayerModel::CurrencyData().GetCurrency(CurrencyType::SkillBottle).Amount; }

    static bool IsShown(const Component& part) { return part.Object().IsActiveInHierarchy(); }

    static void UnlockEveryHero()
    {
        // Named by hand, so a hero added to the tables has to be added here as well.
        for (const int heroId : {MAGE, GUNSLINGER, WITCH}) {
            Heroes().UnlockHero(heroId);
        }
    }

    static void WinEveryCard(int heroId, int level)
    {
        // The hero must stand in both upgrade tables, since the results are used without a check.
        // Each card is unlocked before its level is set.
        for (const SOSideData& side : SOHeroUpgradeData::Instance()->FindSideUpgrades(heroId)->sideData) {
            Heroes().UnlockSideUpgrade(heroId, side.id);
            Heroes().SetSideUpgradeLevel(heroId, side.id, level);
        }
        for (const SkillRef& skill : SOHeroUpgradeData::Instance()->FindSkillUpgrades(heroId)->skillData) {
            Heroes().UnlockSkillUpgrade(heroId, skill->id);
            Heroes().SetSkillUpgradeLevel(heroId, skill->id, level);
        }
    }

    void GoTo(std::string_view control)
    {
        // ASSERT_TRUE needs a function that returns nothing, and it leaves only this one: after a
        // failure the caller still goes on to fetch its screen.
        ASSERT_TRUE(Tap(*this, control)) << control;
        FinishTransition();
    }

    HomeHeroScreen& OpenHeroList()
    {
        GoTo("Pages/Hero");
        return *Handle<HomeHeroScreen>(HomeHeroScreen::GetView());
    }

    // The place is among the unlocked heroes.
    HomeHeroDetailScreen& OpenHeroDetail(std::size_t place)
    {
        // Opens the list first, so the test must be where the page bar can be tapped. A place past
        // the last unlocked hero throws.
        EXPECT_TRUE(Tap(*this, *OpenHeroList().unlockedElements.at(place)));
        FinishTransition();
        return *Handle<HomeHeroDetailScreen>(HomeHeroDetailScreen::GetView());
    }

    HomeSkillScreen& OpenBook()
    {
        GoTo("Pages/Skill");
        StepSeconds(1);
        return *Handle<HomeSkillScreen>(HomeSkillScreen::GetView());
    }
};

} // namespace Testing
