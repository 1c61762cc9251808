/*
 * Places heroes on the castle, lets their dice roll and checks what the faces show, what gets
 * fired and how upgrade cards change both. A slot moves from Cooldown to Roll to Shoot and back,
 * and the number on the landed face decides how many shots follow. Cards arrive as claims that
 * pause the game while the die shows them off, so tests begin claims, look at the die, and then
 * wait for them to finish. Where shots matter, a noting weapon replaces the real ones. The later
 * tests end a battle at awkward moments and make sure the next one starts clean.
 */
#include "battle/dice/DieFigure.h"
#include "battle/heroes/HeroTest.h"
#include "battle/weapons/BaseWeapon.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

namespace Testing {
namespace {

// Notes its shots instead of firing them.
class NotingWeapon final : public BaseWeapon {
public:
    // The list of skills is replaced with every shot while the times pile up, so tests compare the
    // last load but the full history of shots.
    bool Shot(const SpecialSkills& specials) override
    {
        shotTimes.push_back(Time::Now());
        lastSkills.clear();
        for (const SpecialSkill& skill : specials) {
            lastSkills.push_back(skill.id);
        }
        return true;
    }

    std::vector<double> shotTimes;
    std::vector<int> lastSkills;
};

class HeroSlotTest : public HeroTest {
protected:
    void SetUp() override
    {
        HeroTest::SetUp();
        StartEmptyFight();
    }

    static NotingWeapon& Disarm(const HeroSlot& slot)
    {
        auto& weapon = slot.hero->Object().Add<NotingWeapon>();
        weapon.weaponAim = slot.hero->Object();
        // Every entry gets the same weapon, so it does not matter which weapon the landed face
        // asks for.
        std::ranges::fill(slot.hero->weapons, Handle<BaseWeapon>(weapon));
        return weapon;
    }

    static void SetEveryCount(const HeroSlot& slot, int count)
    {
        // With equal faces the number of shots no longer depends on how the die lands.
        for (const Handle<SideData>& side : slot.dice->sideDatas) {
            side->SetCount(count);
        }
    }

    bool StepUntilState(const HeroSlot& slot, SlotState state)
    {
        return StepUntil([&] { return slot.State() == state; }, 5);
    }

    // By how many degrees the face's count leans; it fails unless that is the one face whose print shows.
    static float LeanOf(const Dice& dice, int face)
    {
        for (int other = 1; other <= DIE_FACES; ++other) {
            // The prints of the other faces have to be fully transparent, or two numbers would
            // show at once.
            EXPECT_EQ(dice.Side(other).countTxt->color.a, other == face ? 1 : 0) << other << " beside " << face;
        }
        const Quaternion tilt = dice.Object().FindInChildren<DieFigure>()->tilt;
        // Takes the figure's own tilt out of the rotation, so that a face standing straight before
        // the camera comes out as no turn at all.
        const Quaternion turn = tilt.Inverse() * dice.Side(face).countTxt->Object().Rotation();
        EXPECT_NEAR((turn * Vector3(0, 0, 1)).z, 1, 1e-3) << "face " << face;
        const Vector3 up = turn * Vector3(0, 1, 0);
        // The angle between the print's up direction and the vertical, without its sign. An up of
        // (0.34, 0.94) gives about 20 degrees, (0, 1) gives 0.
        return std::abs(Degrees(std::atan2(up.x, up.y)));
    }
};

TEST_F(HeroSlotTest, EveryRollEndsWithItsFaceUprightBeforeTheCamera)
{
    Dice& dice = *Place(ARCHER).dice;
    EXPECT_NEAR(LeanOf(dice, 1), 0, 0.1) << "after the drop-in";
    frameTime = 0.05;

    for (int pair = 0; pair < DIE_FACES * DIE_FACES; ++pair) {
        // Reads the pair number as two digits, so each face is followed by each face, itself
        // included. With six faces, pair 8 rolls 8 / 6 + 1 = 2 and then 8 % 6 + 1 = 3.
        for (const int face : {pair / DIE_FACES + 1, pair % DIE_FACES + 1}) {
            SideData* landed = nullptr;
            dice.RollDice(face, [&landed](int, SideData& side) { landed = &side; });
            // The callback writes to a local variable, so the wait has to end before the variable
            // goes out of scope.
            ASSERT_TRUE(StepUntil([&] { return landed != nullptr; }));

            EXPECT_EQ(landed, &dice.Side(face));
            EXPECT_NEAR(LeanOf(dice, face), 0, 0.1) << "face " << face;
            EXPECT_NEAR(dice.Object().LocalPosition().z, Dice::REST_DEPTH, 1e-3);
        }
    }
}

TEST_F(HeroSlotTest, ASideCardShowsOffItsFaceWhilePausedAndThenRaisesIt)
{
    Dice& dice = *Place(ARCHER).dice;
    for (int face = DIE_FACES; face >= 1; --face) {
        const int before = dice.Side(face).Count();
        BeginClaims({[face] { UpgradePopup::OnUpgradeSide(ARCHER, {{face, 3}}); }});
        // The count changes in the middle of the show, which makes it the moment to look at the
        // die. That it comes at all shows that the card's animation runs while game time is
        // stopped.
        ASSERT_TRUE(StepUntil([&] { return dice.Side(face).Count() != before; }));

        EXPECT_TRUE(IsPaused());
        EXPECT_NEAR(LeanOf(dice, face), 20, 0.1) << "face " << face;
        EXPECT_EQ(dice.Side(face).countTxt->Text(), std::to_string(before + 3));
        EXPECT_EQ(dice.Side(face).countTxt->Object().RenderLayer(), LayerNamed("Dice"));

        FinishClaims();
        EXPECT_NEAR(LeanOf(dice, dice.CurrentSide()), 0, 0.1);
        // Hidden faces have an alpha of 0, so only the colour itself is compared.
        EXPECT_EQ(dice.Side(face).countTxt->color.WithAlpha(1), Colors::WHITE);
        EXPECT_EQ(dice.Side(face).countTxt->Object().RenderLayer(), Layer::Default);
    }
}

TEST_F(HeroSlotTest, ACardForFaceOneShowsOffTheFaceThatIsUp)
{
    Dice& dice = *Place(ARCHER).dice;
    dice.RollDice(4, [](int, SideData&) {});
    StepSeconds(1);

    const int before = dice.Side(1).Count();
    BeginClaims({[] { UpgradePopup::OnUpgradeSide(ARCHER, {{1, 2}}); }});
    ASSERT_TRUE(StepUntil([&] { return dice.Side(1).Count() == before + 2; }));
    // Face 1 gets the higher count, but the die does not turn to it: the lean of 20 degrees
    // appears on the 4 that was rolled.
    EXPECT_NEAR(LeanOf(dice, 4), 20, 0.1);
}

TEST_F(HeroSlotTest, FacesTakeTheBestUnlockedWeaponThatBelongsOnThem)
{
    struct Case {
        int heroId;
        std::vector<int> unlocked;
        std::array<int, DIE_FACES> weapons;
    };
    // Weapon 1 fits every face, weapon 2 the faces from 4 up and weapon 3 only face 6. With both
    // unlocked, face 6 could take either and gets 3, while 4 and 5 stay with 2. Each case uses
    // another hero, so unlocks do not mix, and the four together fill all the slots.
    for (const Case& test : {Case{ARCHER, {}, {1, 1, 1, 1, 1, 1}}, Case{MAGE, {2}, {1, 1, 1, 2, 2, 2}},
                             Case{BOMBER, {3}, {1, 1, 1, 1, 1, 3}}, Case{WITCH, {2, 3}, {1, 1, 1, 2, 2, 3}}}) {
        for (const int weapon : test.unlocked) {
            PlayerModel::HeroData().UnlockWeaponUpgrade(test.heroId, weapon);
        }
        const HeroSlot& slot = Place(test.heroId);
        for (std::size_t i = 0; i < DIE_FACES; ++i) {
            EXPECT_EQ(slot.dice->sideDatas[i]->projectileType, test.weapons[i]) << "hero " << test.heroId;
        }
    }
    EXPECT_EQ(SlotOf(BOMBER).GetDiceSideIcon(6).Key(), "menu/weapon-rocket");
    EXPECT_FALSE(Slots().HaveSlot());
}

TEST_F(HeroSlotTest, WaitsForAnEnemyThenFiresTheCountOfTheFace)
{
    HeroSlot& slot = Place(ARCHER);
    NotingWeapon& weapon = Disarm(slot);
    SetEveryCount(slot, 3);
    // One unit beyond the range, so the slot gets as far as Roll and has to wait there.
    SpawnDummy({0, slot.hero->attackRange + 1});
    StepSeconds(4);
    EXPECT_EQ(slot.State(), SlotState::Roll);
    EXPECT_TRUE(weapon.shotTimes.empty());

    SpawnDummy({0, 5});
    ASSERT_TRUE(StepUntilState(slot, SlotState::Shoot));
    ASSERT_TRUE(StepUntilState(slot, SlotState::Cooldown));
    ASSERT_EQ(weapon.shotTimes.size(), 3U);
    // Three shots 0.1 seconds apart span 0.2 from first to last, and another 0.1 passes before the
    // cooldown. Each time can slip to the next frame, hence the allowances in frames.
    EXPECT_NEAR(weapon.shotTimes[2] - weapon.shotTimes[0], 0.2, 2.1 * frameTime);
    EXPECT_NEAR(Time::Now() - weapon.shotTimes[2], 0.1, 1.1 * frameTime);
    EXPECT_FLOAT_EQ(slot.CurrentCooldown(), 1.5F);

    // A face of 0 must still lead on to the cooldown, without a shot and without getting stuck.
    SetEveryCount(slot, 0);
    ASSERT_TRUE(StepUntilState(slot, SlotState::Roll));
    ASSERT_TRUE(StepUntilState(slot, SlotState::Cooldown));
    EXPECT_EQ(weapon.shotTimes.size(), 3U);
}

TEST_F(HeroSlotTest, ARollThatAHighlightCutsShortStillFires)
{
    HeroSlot& slot = Place(ARCHER);
    const NotingWeapon& weapon = Disarm(slot);
    SpawnDummy({0, 5});
    ASSERT_TRUE(StepUntilState(slot, SlotState::Roll));
    // Half the jump leaves the die in the air when the card interrupts it.
    StepSeconds(slot.dice->jumpDuration / 2);

    BeginClaims({[] { UpgradePopup::OnUpgradeCooldown(ARCHER, 0.2F); }});
    FinishClaims();
    EXPECT_TRUE(weapon.shotTimes.empty());
    Step(2);
    EXPECT_NEAR(LeanOf(*slot.dice, slot.dice->CurrentSide()), 0, 0.1) << "it must not snap back into the air";
    EXPECT_TRUE(StepUntilState(slot, SlotState::Shoot));
}

TEST_F(HeroSlotTest, AWeaponCarriesOnlyTheSkillsThatApplyToIt)
{
    const HeroSlot& slot = Place(ARCHER);
    const NotingWeapon& weapon = Disarm(slot);
    const std::vector<SkillRef>& skills = SOHeroUpgradeData::Instance()->FindSkillUpgrades(ARCHER)->skillData;
    // Picks a skill that is not meant for weapon 1, so that the two shots below have to differ.
    const SOSkillData& picky =
        **std::ranges::find_if(skills, [](const SkillRef& skill) { return !skill->AppliesToWeapon(1); });
    constexpr int UNKNOWN_SKILL = 9999;
    slot.hero->AddSpecial(picky.id, 2);
    // An id without data has no list of weapons to restrict it, so it goes along with both shots.
    slot.hero->AddSpecial(UNKNOWN_SKILL, 1);

    slot.hero->ShotWeapon(1);
    EXPECT_EQ(weapon.lastSkills, std::vector{UNKNOWN_SKILL});
    slot.hero->ShotWeapon(picky.applyToWeapons.front());
    EXPECT_EQ(weapon.lastSkills, (std::vector{picky.id, UNKNOWN_SKILL}));
}

TEST_F(HeroSlotTest, CooldownCardsMultiplyAndOnlyTheFirstCountdownOfTheNextBattleKeepsThem)
{
    HeroSlot& slot = Place(ARCHER);
    const Claim shorten = [] { UpgradePopup::OnUpgradeCooldown(ARCHER, 0.2F); };
    const float running = slot.CurrentCooldown();
    BeginClaims({shorten, shorten});
    StepSeconds(3);
    EXPECT_TRUE(IsPaused()) << "the second card is done at once, but the first is still on show";
    // The countdown under way keeps its length; the cards change the ones that follow. Two cards
    // of 20 percent multiply: 1.5 * 0.8 * 0.8 = 0.96.
    EXPECT_EQ(slot.CurrentCooldown(), running);
    FinishClaims();
    EXPECT_FLOAT_EQ(slot.cooldown, 0.96F);

    BattleController::SetStateBattle(BattleState::EndBattle);
    StartEmptyFight();
    // The next battle reuses the same slot. Its first countdown still starts from the shortened
    // 0.96, although the cooldown itself is already back at 1.5.
    ASSERT_EQ(&Place(BOMBER), &slot);
    EXPECT_NEAR(slot.CurrentCooldown(), 0.96, 0.02);
    EXPECT_FLOAT_EQ(slot.cooldown, 1.5F);
}

TEST_F(HeroSlotTest, AClaimThatCannotBeAppliedIsStillDone)
{
    const auto newHero = [](int id) -> Claim { return [id] { GameSignal::Upgrade::SelectNewHero.Dispatch(id); }; };
    // In turn: a hero that does not exist, three upgrades for heroes not on the castle, an empty
    // claim and one that throws. None may keep the rest from being done, or the game would stay
    // paused.
    BeginClaims({newHero(77),
                 [] { UpgradePopup::OnUpgradeSide(WITCH, {{1, 1}}); },
                 [] { UpgradePopup::OnUpgradeCooldown(0, 0.2F); },
                 [] { GameSignal::Upgrade::OnAddSpecial.Dispatch({WITCH, 551, 1}); },
                 {},
                 [] { throw std::runtime_error("A broken claim"); }});
    EXPECT_EQ(finishedChoices, 0) << "never within the call";
    FinishClaims();
    EXPECT_EQ(CountLogged("Không có hero id 77"), 1);
    // Only the throwing claim raises an exception; the empty one passes quietly.
    EXPECT_EQ(TakeExceptions().size(), 1U);

    // Five heroes for four slots: the last one is logged and dropped, and the first four keep
    // their order.
    BeginClaims({newHero(1), newHero(2), newHero(3), newHero(4), newHero(5)});
    FinishClaims();
    EXPECT_EQ(CountLogged("Không có hero slot nào trống"), 1);
    EXPECT_EQ(Slots().SelectedHero(), (std::vector{1, 2, 3, 4}));
    EXPECT_FALSE(IsPaused());
}

TEST_F(HeroSlotTest, ANewHeroInheritsNeitherTheFaceNorTheSearchForAnEnemy)
{
    HeroSlot& slot = Place(ARCHER);
    slot.dice->RollDice(4, [](int, SideData&) {});
    ASSERT_TRUE(StepUntilState(slot, SlotState::Roll));
    BattleController::SetStateBattle(BattleState::EndBattle);

    StartEmptyFight();
    Place(BOMBER);
    StepSeconds(0.3F);
    // A search for an enemy left over from the old hero would have moved the slot out of its first
    // cooldown.
    EXPECT_EQ(slot.State(), SlotState::Cooldown);
    EXPECT_EQ(slot.dice->CurrentSide(), 1);
    EXPECT_NEAR(LeanOf(*slot.dice, 1), 0, 0.1);
}

TEST_F(HeroSlotTest, NothingOfABattleActsOrShowsInTheNext)
{
    Slots().heroSlots.front()->dice->ClearSideData();
    // The count of a cleared die is the yardstick for the end of each round, where the 7 added by
    // a card must be gone.
    const int usualCount = Slots().heroSlots.front()->GetDiceSideCount(2);
    const auto waitFor = [this](SlotState state) {
        // A failing ASSERT leaves only this lambda, so the round goes on and its later checks
        // still run.
        return [this, state](const HeroSlot& slot) { ASSERT_TRUE(StepUntilState(slot, state)); };
    };
    // The four moments to break off at: waiting in the roll, in the middle of shooting, with a
    // side card on show, and with a new hero just chosen.
    const std::vector<std::function<void(const HeroSlot&)>> moments{
        waitFor(SlotState::Roll), waitFor(SlotState::Shoot),
        [this, usualCount](const HeroSlot& slot) {
            BeginClaims({[] { UpgradePopup::OnUpgradeSide(ARCHER, {{2, 7}}); }});
            ASSERT_TRUE(StepUntil([&] { return slot.GetDiceSideCount(2) > usualCount; }));
        },
        [](const HeroSlot&) { BeginClaims({[] { GameSignal::Upgrade::SelectNewHero.Dispatch(BOMBER); }}); }};

    for (const auto& reachMoment : moments) {
        HeroSlot& slot = Place(ARCHER);
        const NotingWeapon& weapon = Disarm(slot);
        slot.hero->AddSpecial(151, 1);
        SpawnDummy({0, 5});
        reachMoment(slot);
        Step(3);

        BattleController::SetStateBattle(BattleState::EndBattle);
        EXPECT_TRUE(Slots().SelectedHero().empty());
        // Counted after the end of the battle, so any later shot from the old weapon shows up as a
        // difference.
        const std::size_t shots = weapon.shotTimes.size();
        const int choices = finishedChoices;
        StartEmptyFight();
        Place(ARCHER);
        const Dice& second = *Place(BOMBER).dice;
        StepSeconds(4);

        EXPECT_EQ(weapon.shotTimes.size(), shots);
        // Exactly the two placements of this battle may report back. A claim broken off with the
        // old battle must not finish in the new one.
        EXPECT_EQ(finishedChoices, choices + 2);
        EXPECT_TRUE(slot.hero->Specials().empty());
        EXPECT_EQ(slot.GetDiceSideCount(2), usualCount);
        EXPECT_EQ(slot.dice->Side(2).countTxt->color.WithAlpha(1), Colors::WHITE);
        for (const Dice* dice : std::array<const Dice*, 2>{slot.dice.Get(), &second}) {
            EXPECT_FALSE(dice->IsHighlighting());
            EXPECT_NEAR(LeanOf(*dice, dice->CurrentSide()), 0, 0.1);
            EXPECT_EQ(dice->Object().LocalPosition().z, Dice::REST_DEPTH);
            EXPECT_EQ(dice->Object().LocalScale(), Vector3(1));
        }

        BattleController::SetStateBattle(BattleState::EndBattle);
        StartEmptyFight();
    }
}

} // namespace
} // namespace Testing
