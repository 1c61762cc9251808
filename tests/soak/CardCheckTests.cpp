#include "battle/dice/Dice.h"
#include "battle/dice/SideData.h"
#include "battle/heroes/HeroSlot.h"
#include "battle/heroes/HeroSlotController.h"
#include "battle/upgrades/UpgradePopup.h"
#include "data/signals/GameSignal.h"
#include "soak/RefereeTest.h"

namespace Soak {
namespace {

using namespace Games::Scripts;
using namespace Games::Scripts::Core::Battle;

HeroSlot* SlotOf(int heroId)
{
    return HeroSlotController::Instance().FindSlot(heroId);
}

// Each puts a fault into the game's hands of the cards.
void ApplySideCardsTwice()
{
    GameSignal::Upgrade::OnSideUpgrade.AddListener([](int heroId, const std::vector<PlusSideValue>& values) {
        for (const PlusSideValue& value : values) {
            SlotOf(heroId)->dice->Side(value.sideIndex).IncreaseCount(value.amount);
        }
    });
}

// A battle has one choice, and so one cooldown card for each hero.
void UndoCooldownCards()
{
    GameSignal::Upgrade::OnCooldownUpgrade.AddListener(
        [](int heroId, float /*percent*/) { SlotOf(heroId)->cooldown = HeroSlot::STARTING_COOLDOWN; });
}

struct CardCase {
    const char* name;
    UpgradeType dealt;
    void (*fault)() = nullptr;
    // Empty for a sound game.
    std::string complaint;
};

void PrintTo(const CardCase& rule, std::ostream* out)
{
    *out << rule.name;
}

class CardCheckTest : public RefereeTest, public testing::WithParamInterface<CardCase> {};

// Both heroes of a fresh save are claimed first, and then the one level's cards, all at once: with more cards than
// heroes, two of them go to one die.
TEST_P(CardCheckTest, HoldsTheBattleToTheClaimedCards)
{
    const CardCase& rule = GetParam();
    Testing::ScriptedPlayer player(*this, {.claimsAll = true});
    player.StartBattle();
    UpgradePopup::GetView()->rates = {{rule.dealt, 1}};
    if (rule.fault != nullptr) {
        rule.fault();
    }

    const std::string complaint = Complaint([&] { player.Fight(); });
    if (rule.complaint.empty()) {
        EXPECT_EQ(complaint, "");
    } else {
        EXPECT_NE(complaint.find(rule.complaint), std::string::npos) << complaint;
    }
    EXPECT_EQ(tally["cards: hero"], 2);
    EXPECT_GT(tally[rule.dealt == UpgradeType::Side ? "cards: shots" : "cards: cooldown"], 0);
    EXPECT_GT(tally["cards: two on one die"], 0);
}

INSTANTIATE_TEST_SUITE_P(Claims, CardCheckTest,
                         testing::Values(CardCase{"SoundSideCards", UpgradeType::Side},
                                         CardCase{"SoundCooldownCards", UpgradeType::Cooldown},
                                         CardCase{"SideCardAppliedTwice", UpgradeType::Side, ApplySideCardsTwice,
                                                  "after the cards [shots for hero"},
                                         CardCase{"CooldownCardThatDidNothing", UpgradeType::Cooldown,
                                                  UndoCooldownCards, "a cooldown of 1.5 s"}),
                         [](const testing::TestParamInfo<CardCase>& info) { return info.param.name; });

} // namespace
} // namespace Soak
