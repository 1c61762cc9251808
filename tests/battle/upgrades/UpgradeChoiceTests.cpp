/*
 * Plays the upgrade choice from end to end: the experience from a kill or the start of a battle
 * opens the popup, cards are dealt, one or all are claimed, and the battle goes on. Most tests
 * begin with StartWith and then open a choice either through Earn, which takes the whole way
 * through a kill and ExpController, or through Deal, which drives the popup directly with chosen
 * weights. The helpers read a card by its active parts, so the tests check what a player would
 * see. A claim takes effect over time, which is why a tap is followed by FinishClaims before the
 * outcome is checked.
 */
#include "battle/control/GameController.h"
#include "battle/experience/ExpController.h"
#include "battle/experience/ExpProgressUI.h"
#include "battle/heroes/HeroTest.h"
#include "battle/spawning/SpawnCharacterInBattle.h"
#include "battle/upgrades/CardPictures.h"
#include "battle/upgrades/SideUpgrade.h"
#include "battle/upgrades/UpgradeCard.h"
#include "data/campaign/SOExpData.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Layout.h"
#include "harness/Pointer.h"

#include <map>
#include <set>

namespace Testing {
namespace {

using enum UpgradeType;

class UpgradeChoiceTest : public HeroTest {
protected:
    // With thresholds of 10, 15, 50 and then out of reach.
    void StartWith(const std::vector<int>& heroes)
    {
        SOExpData::Instance()->levelData = {{1, 10}, {2, 15}, {3, 50}};
        StartEmptyFight();
        // Earn relies on kills being counted, so the block has to be lifted before a test slays
        // anything.
        Exp().SetExpReceiveBlocked(false);
        for (const int heroId : heroes) {
            Place(heroId);
        }
        // Cleared last, so that a test counts only the choices finished after its own setup.
        finishedChoices = 0;
    }

    static ExpController& Exp() { return ExpController::Instance(); }
    static UpgradePopup& Popup() { return *UpgradePopup::GetView(); }
    // Spawns a dummy worth this much and slays it, so the experience arrives by way of a kill and
    // not by setting the controller's total.
    static void Earn(float exp) { Slay(SpawnDummy({0, 11}, {.exp = exp})); }

    // A hidden card does not appear here: with a single side left to offer, the list has one
    // entry.
    static std::vector<UpgradeCard*> ShownCards() { return Popup().Object().FindAllInChildren<UpgradeCard>(); }

    // Opens a choice without a level, or deals the open one anew.
    static std::vector<UpgradeCard*> Deal(std::vector<UpgradeWeight> rates)
    {
        // The weights must be in place before the cards are generated, as the kinds are drawn from
        // them.
        Popup().rates = std::move(rates);
        Popup().Open();
        Popup().GenerateUpgradeCard();
        return ShownCards();
    }

    // Tells the kind by which part of the card is switched on. Cooldown is what remains when none
    // of the other three is active.
    static UpgradeType KindOf(const UpgradeCard& card)
    {
        if (card.sideUpgrade->Object().IsActiveSelf()) {
            return Side;
        }
        if (card.specialUpgrade->Object().IsActiveSelf()) {
            return Special;
        }
        return card.newHero->Object().IsActiveSelf() ? NewHero : Cooldown;
    }

    // A multiset ignores the order of the cards but keeps repeats, so {Cooldown, Side, Side}
    // matches however they lie.
    static std::multiset<UpgradeType> KindsOf(const std::vector<UpgradeCard*>& cards)
    {
        std::multiset<UpgradeType> kinds;
        for (const UpgradeCard* card : cards) {
            kinds.insert(KindOf(*card));
        }
        return kinds;
    }

    // Cards stand 360 apart around the centre: two give -180 and 180, three give -360, 0 and 360,
    // and a single one gives 0.
    static std::vector<float> CardXs()
    {
        std::vector<float> xs;
        for (const UpgradeCard* card : ShownCards()) {
            xs.push_back(LayoutRect::Of(card->Object()).AnchoredPosition().x);
        }
        return xs;
    }

    static std::ptrdiff_t LitStars(const UpgradeCard& card)
    {
        return std::ranges::count_if(card.stars, [](const Handle<Image>& star) { return star->IsActiveAndEnabled(); });
    }

    // Waits out the dealing before the pointer taps. A failed ASSERT leaves only this helper, and
    // the calling test runs on.
    void TapWhenDealt(const Button& button)
    {
        StepSeconds(0.7F);
        ASSERT_TRUE(Tap(*this, button));
    }
};

TEST_F(UpgradeChoiceTest, ABattleBeginsPausedOnTheUnlockedHeroesAndTheTappedOneStartsTheFight)
{
    BeginBattle();
    // Checked before AwaitChoice, while there is no popup yet to hold the battle.
    EXPECT_TRUE(IsPaused()) << "also while the popup is loading";
    const UpgradePopup& popup = AwaitChoice();
    EXPECT_EQ(popup.titleTxt->Text(), "Choose Hero");
    EXPECT_EQ(CardXs(), (std::vector<float>{-180, 180}));

    const UpgradeCard& card = *ShownCards().back();
    // The order of the two cards is not assumed, so the title tells which hero the tap must place.
    const int heroId = card.titleTxt->Text() == "Archer" ? ARCHER : BOMBER;
    TapWhenDealt(*card.btnUpgrade);
    EXPECT_EQ(Slots().SelectedHero(), std::vector{heroId});
    // The state turns to Fighting at the tap, but the pause and the dark background last until the
    // claims are over.
    EXPECT_EQ(BattleController::StateBattle(), BattleState::Fighting);
    EXPECT_TRUE(GameController::Instance().upgradeBG->IsActiveSelf());

    StepSeconds(1.1F);
    EXPECT_TRUE(IsPaused());
    FinishClaims();
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(GameController::Instance().upgradeBG->IsActiveSelf());
}

TEST_F(UpgradeChoiceTest, OneOpeningGivesOneSetOfClaims)
{
    StartWith({ARCHER});
    int claims = 0;
    // Side cards are the only ones dealt below, so each claimed card adds one to the count.
    GameSignal::Upgrade::OnSideUpgrade.AddListener([&claims](int, const std::vector<PlusSideValue>&) { ++claims; });

    // Three cards are dealt each time. Claiming all first gives 3 claims and tapping one card
    // first gives 1; the clicks that follow must add nothing. They are dispatched straight to the
    // buttons, so all of them land before any time passes.
    for (const bool allComesFirst : {true, false}) {
        claims = 0;
        const std::vector<UpgradeCard*> cards = Deal({{Side, 1}});
        (allComesFirst ? Popup().claimAllBtn : cards[0]->btnUpgrade)->onClick.Dispatch();
        cards[1]->btnUpgrade->onClick.Dispatch();
        Popup().claimAllBtn->onClick.Dispatch();
        EXPECT_EQ(claims, allComesFirst ? 3 : 1);
        FinishClaims();
    }
    // The extra seconds would bring out a choice that finishes twice: two openings must give two
    // finishes.
    StepSeconds(4);
    EXPECT_EQ(finishedChoices, 2);
}

TEST_F(UpgradeChoiceTest, LevelsThatComeTogetherAreOfferedInTurnWithoutTheBattleRunning)
{
    StartWith({ARCHER});
    int openings = 0;
    GameSignal::Upgrade::OnSelectingUpgrade.AddListener([&openings] { ++openings; });

    // The first 12 pass the threshold of 10 and leave 2. The next 14 make 16, which is over 15,
    // but the level stays at 2 because a choice is still open.
    Earn(12);
    Earn(14);
    EXPECT_EQ(Exp().CurrentLevel(), 2);
    EXPECT_EQ(Exp().CurrentExp(), 16);
    EXPECT_EQ(Popup().titleTxt->Text(), "Choose Upgrade");
    Step();
    // Battle time must stand at this value until both choices are done, however many frames are
    // stepped.
    const double pausedAt = Time::Now();

    TapWhenDealt(*Popup().claimAllBtn);
    // Experience that comes during the claims is kept but opens nothing yet. The total is now 17,
    // so when the claims finish, 15 are spent on level 3 and 2 remain.
    Earn(1);
    EXPECT_EQ(openings, 1);
    FinishClaims();
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(Exp().CurrentLevel(), 3);

    TapWhenDealt(*ShownCards().front()->btnUpgrade);
    FinishClaims();
    EXPECT_EQ(Time::Now(), pausedAt);
    EXPECT_EQ(Exp().CurrentExp(), 2);
    EXPECT_FALSE(IsPaused());
}

TEST_F(UpgradeChoiceTest, TheBarShowsWholeNumbersAndAnExactThresholdLeavesNothing)
{
    StartWith({ARCHER});
    SceneObject& hud = SceneObject::Create("Hud");
    // Kept inactive until its text and fill are assigned and some experience is earned, so the bar
    // must show the present state when it is switched on.
    hud.SetActive(false);
    auto& bar = hud.Add<ExpProgressUI>();
    bar.expText = hud.AddChild("Text").Add<Label>();
    bar.expProgressBar = hud.AddChild("Fill").Add<Image>();

    Earn(7.5F);
    hud.SetActive(true);
    // The text drops the fraction of 7.5, while the fill keeps it: 7.5 of 10 is 0.75.
    EXPECT_EQ(bar.expText->Text(), "7 / 10");
    EXPECT_FLOAT_EQ(bar.expProgressBar->FillAmount(), 0.75F);

    // 7.5 and 2.5 make exactly 10, which is enough for the level and carries nothing over to the
    // next threshold of 15.
    Earn(2.5F);
    EXPECT_TRUE(IsChoiceOpen());
    EXPECT_EQ(bar.expText->Text(), "0 / 15");
    EXPECT_EQ(bar.expProgressBar->FillAmount(), 0);
}

TEST_F(UpgradeChoiceTest, KillsDuringTheReviveEffectGiveNothing)
{
    StartWith({ARCHER});
    GameSignal::Battle::OnRevive.Dispatch();
    Earn(4);
    // Outlasts the effect, so only the later 3 count. Had the first 4 been taken as well, the
    // total would be 7.
    StepSeconds(1.1F);
    Earn(3);
    EXPECT_EQ(Exp().CurrentExp(), 3);
}

TEST_F(UpgradeChoiceTest, TheCastlesFallWaitsForTheChoiceOfTheSameFrame)
{
    StartWith({ARCHER});
    Earn(10);
    // No step lies between the two kills, so the level and the castle's fall meet in one frame.
    Slay(Castle());
    TapWhenDealt(*Popup().claimAllBtn);
    EXPECT_TRUE(opened.empty());

    FinishClaims();
    EXPECT_EQ(opened, std::vector<std::string>{"revive"});
    // The battle does not run between the two popups: the revive offer holds the pause after the
    // choice lets go.
    EXPECT_TRUE(IsPaused());
}

TEST_F(UpgradeChoiceTest, TheLevelsOfTheLastKillAreOfferedBeforeTheWin)
{
    // The waves bring no enemies of their own, which makes the dummy the last one.
    SetWaves({{}});
    StartWith({ARCHER});
    // 25 is 10 and 15, exactly two levels, hence the two rounds of claims below.
    EnemyUnit& last = SpawnDummy({0, 11}, {.exp = 25});
    BattleController::SpawnObjInBattle().SpawnEnemyCoroutine();
    Step(3);
    Slay(last);
    for (int level = 0; level < 2; ++level) {
        TapWhenDealt(*Popup().claimAllBtn);
        FinishClaims();
    }
    // The win is timed from the end of the last choice: it is not there after 0.4 seconds but is
    // after 0.6.
    StepSeconds(0.4F);
    EXPECT_TRUE(opened.empty());
    StepSeconds(0.2F);
    EXPECT_EQ(opened, std::vector<std::string>{"win"});
}

TEST_F(UpgradeChoiceTest, TheEndOfTheBattleClosesAChoiceThatIsOpenOrLoading)
{
    // The order matters. In the first pass the popup is still loading when the battle ends; the
    // second pass finds it loaded by the first and has it open at once.
    for (const bool isLoaded : {false, true}) {
        BeginBattle();
        EXPECT_EQ(IsChoiceOpen(), isLoaded);
        BattleController::SetStateBattle(BattleState::EndBattle);
        // Long enough for a pending load to come through, which must not open the popup after the
        // end.
        StepSeconds(1);
        EXPECT_FALSE(UI::UIPopup<>::IsPopupOn());
        EXPECT_FALSE(IsPaused());
    }
}

TEST_F(UpgradeChoiceTest, KindsWithNothingToOfferGiveWayToSideCardsAndNothingRepeats)
{
    StartWith({ARCHER});
    // The deal is random, so it is repeated to catch a combination that turns up only now and
    // then.
    for (int opening = 0; opening < 10; ++opening) {
        // One hero in the castle has one cooldown to give, and the bomber is the only unlocked
        // hero not yet placed. The other two cards therefore become sides.
        EXPECT_EQ(KindsOf(Deal({{Cooldown, 1}})), (std::multiset{Cooldown, Side, Side}));
        EXPECT_EQ(KindsOf(Deal({{NewHero, 1}})), (std::multiset{NewHero, Side, Side}));
        EXPECT_EQ(ShownCards().front()->titleTxt->Text(), "Bomber");

        std::set<std::string> titles;
        for (const UpgradeCard* card : Deal({{Side, 1}})) {
            titles.insert(card->titleTxt->Text());
        }
        EXPECT_EQ(titles.size(), 3U);
    }
    EXPECT_EQ(CardXs(), (std::vector<float>{-360, 0, 360}));
}

TEST_F(UpgradeChoiceTest, AFullCastleTurnsNewHeroesIntoCooldowns)
{
    StartWith({ARCHER, MAGE, BOMBER, GUNSLINGER});
    // Leaves an unlocked hero outside the castle, so that it is the lack of room that rules out a
    // new hero.
    PlayerModel::HeroData().UnlockHero(WITCH);
    // NewHero outweighs Side a million to one and Cooldown has no weight of its own, so three
    // cooldowns can only come from draws of NewHero.
    EXPECT_EQ(KindsOf(Deal({{Side, 1}, {NewHero, 1e6F}, {Cooldown, 0}})).count(Cooldown), 3U);
    // Without a Cooldown entry in the weights, the same draws fall back to side cards.
    EXPECT_EQ(KindsOf(Deal({{NewHero, 1}})).count(Side), 3U);
}

TEST_F(UpgradeChoiceTest, KindsAreDrawnByTheirWeights)
{
    // The weights add up to 10, so 10000 draws should give about 1000 for each unit: 6000, 0, 3000
    // and 1000. The margin of 200 is some four standard deviations for the most frequent kind.
    const std::vector<UpgradeWeight> rates{{Side, 6}, {Special, 0}, {NewHero, 3}, {Cooldown, 1}};
    std::map<UpgradeType, int> drawn;
    for (int draw = 0; draw < 10000; ++draw) {
        ++drawn[GetWeightedRandom(rates).type];
    }
    for (const auto& [type, weight] : rates) {
        EXPECT_NEAR(drawn[type], weight * 1000, 200);
    }
}

TEST_F(UpgradeChoiceTest, ASkillIsOfferedOnceABattleIfItAndOneOfItsWeaponsAreUnlocked)
{
    SOSkillUpgrade& archer = SOHeroUpgradeData::Instance()->skillUpgrades.front();
    // Copies are held, not references into the list, because the list is replaced below. Both
    // searches count on the first hero of the catalogue having a skill of each sort.
    const SkillRef light =
        *std::ranges::find_if(archer.skillData, [](const SkillRef& skill) { return skill->AppliesToWeapon(1); });
    const SkillRef heavy =
        *std::ranges::find_if(archer.skillData, [](const SkillRef& skill) { return !skill->AppliesToWeapon(1); });
    // Both skills get unlocked, but only the light one fits weapon 1, the weapon that is open from
    // the start. So just one special card can be dealt.
    archer.skillData = {light, heavy};
    for (const SkillRef& skill : archer.skillData) {
        PlayerModel::HeroData().UnlockSkillUpgrade(ARCHER, skill->id);
    }
    // Level 3 must then show up in the description, in the stars and in the special that the hero
    // receives.
    PlayerModel::HeroData().SetSkillUpgradeLevel(ARCHER, light->id, 3);

    // The second battle shows that a claimed skill is used up for that battle only.
    for (int battle = 0; battle < 2; ++battle) {
        StartWith({ARCHER});
        const std::vector<UpgradeCard*> cards = Deal({{Special, 1}});
        ASSERT_EQ(KindsOf(cards), (std::multiset{Special, Side, Side}));
        EXPECT_EQ(cards[0]->descriptionTxt->Text(), light->GetSkillDescription(3));
        EXPECT_EQ(LitStars(*cards[0]), 3);

        TapWhenDealt(*cards[0]->btnUpgrade);
        FinishClaims();
        ASSERT_EQ(SlotOf(ARCHER).hero->Specials().size(), 1U);
        EXPECT_EQ(SlotOf(ARCHER).hero->Specials()[0].level, 3);
        EXPECT_EQ(KindsOf(Deal({{Special, 1}})).count(Special), 0U);
        BattleController::SetStateBattle(BattleState::EndBattle);
    }
}

TEST_F(UpgradeChoiceTest, ASideCardThatTheDataCannotSupplyIsHiddenAndNoCardsEndTheChoice)
{
    StartWith({ARCHER});
    std::vector<SOSideData>& sides = SOHeroUpgradeData::Instance()->sideUpgrades.front().sideData;
    // Changes the loaded catalogue itself. With one side left, two of the three cards have nothing
    // to show and the remaining one moves to the centre.
    sides.resize(1);
    Deal({{Side, 1}});
    EXPECT_EQ(CardXs(), std::vector<float>{0});
    TapWhenDealt(*Popup().claimAllBtn);
    FinishClaims();

    // Now the last side has no level to offer either. The 25 still pay for two levels, which pass
    // without a popup or a pause.
    sides.front().levelData.clear();
    Earn(25);
    EXPECT_EQ(Exp().CurrentLevel(), 3);
    EXPECT_FALSE(IsChoiceOpen());
    EXPECT_FALSE(IsPaused());
}

TEST_F(UpgradeChoiceTest, ASideCardShowsTheDieAsItIsNow)
{
    StartWith({ARCHER});
    SlotOf(ARCHER).dice->Side(5).SetCount(14);
    const UpgradeCard& card = *Deal({{Side, 1}}).front();
    const SideUpgrade& rows = *card.sideUpgrade;

    // Two sides fill two rows, so the spacing for two applies and the third row is off. The second
    // row is side 5, with 14 now and 2 to gain. Level 7 lights no more than the five stars.
    card.SetSideUpgrade(ARCHER, "", "", 7, {{2, 1}, {5, 2}});
    EXPECT_EQ(LitStars(card), 5);
    EXPECT_EQ(rows.layoutGroup->spacing, rows.spacing2);
    EXPECT_EQ(rows.sideUpgradeDetails[1]->currentCountTxt->Text(), "14");
    EXPECT_EQ(rows.sideUpgradeDetails[1]->upgradeCountTxt->Text(), "+2");
    EXPECT_EQ(rows.sideUpgradeDetails[1]->icon->sprite.Key(), "menu/weapon-bow");
    EXPECT_FALSE(rows.sideUpgradeDetails[2]->IsActiveAndEnabled());

    // The rows are filled anew from the first, so side 5 now stands in row 0, with the icon of the
    // other weapon.
    rows.SetDetailSkillBook(ARCHER, {{5, 2}});
    EXPECT_EQ(rows.sideUpgradeDetails[0]->icon->sprite.Key(), "menu/weapon-crossbow");
}

TEST_F(UpgradeChoiceTest, NoTextOfAnyCardIsClipped)
{
    const SOHeroUpgradeData& catalogue = *SOHeroUpgradeData::Instance();
    for (int heroId = ARCHER; heroId <= WITCH; ++heroId) {
        StartWith({heroId});
        SlotOf(heroId).dice->Side(1).SetCount(88);
        const UpgradeCard& card = *Deal({{Side, 1}}).front();
        const auto expectFit = [&card] {
            // The texts have just changed, so the layout must be rebuilt before sizes are read.
            Layout::Rebuild(card.Object());
            for (const Label* label : card.Object().FindAllInChildren<Label>()) {
                EXPECT_FALSE(label->Overflows()) << label->Text();
                // Measures the text in the card's own units by dividing out the scale of the card.
                // A size of 60 under a label scale of 0.5, on a card of scale 1, counts as 30 and
                // just passes.
                EXPECT_GE(label->ShownSize() * label->Object().WorldScale().x / card.Object().WorldScale().x, 30)
                    << label->Text();
            }
        };
        StepSeconds(0.7F);

        for (const SOSideData& side : catalogue.FindSideUpgrades(heroId)->sideData) {
            card.SetSideUpgrade(heroId, side.title, side.description, 5, side.levelData.back().sideValues);
            expectFit();
        }
        // The part is switched on before it is filled, so that its labels are the ones measured.
        card.ActivateUpgrade(Special);
        for (const SkillRef& skill : catalogue.FindSkillUpgrades(heroId)->skillData) {
            for (const LevelSkillValue& row : skill->levelData) {
                card.SetSpecialUpgrade(heroId, *skill, row.level);
                expectFit();
            }
        }
        card.ActivateUpgrade(NewHero);
        card.SetNewHero(heroId);
        expectFit();
        // Ends this battle so that the next hero starts in a new one.
        BattleController::SetStateBattle(BattleState::EndBattle);
    }
}

} // namespace
} // namespace Testing
