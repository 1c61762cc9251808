/*
 * Keeps a second account of the hero slots beside the running battle. The account is read from the
 * battle when it starts; from then on only the card signals change it, each handler applying what
 * its card says. CheckFrame reads the battle again and compares the two slot by slot. While cards
 * are claimed and their choice is not done, the comparison waits, because the account is already
 * ahead of the battle.
 */
#include "soak/CardCheck.h"

#include "battle/dice/Dice.h"
#include "battle/dice/SideData.h"
#include "battle/heroes/Hero.h"
#include "battle/heroes/HeroSlot.h"
#include "battle/heroes/HeroSlotController.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/signals/GameSignal.h"

#include <fmt/ranges.h>

namespace Soak {
namespace {

using namespace Games::Scripts;
using namespace Core::Battle;

// As a cooldown card reads: "Cooldown -20%".
constexpr float COOLDOWN_CARD_CUT = 0.2F;

std::string Describe(const CardCheck::Slot& slot)
{
    std::vector<std::string> skills;
    skills.reserve(slot.skills.size());
    for (const auto [id, level] : slot.skills) {
        skills.push_back(fmt::format("{} at level {}", id, level));
    }
    return fmt::format("{} with the shots {}, a cooldown of {} s and the skills [{}]",
                       slot.heroId != 0 ? fmt::format("hero {}", slot.heroId) : "nobody", fmt::join(slot.shots, " "),
                       slot.cooldown, fmt::join(skills, ", "));
}

} // namespace

CardCheck::CardCheck(Tally& tally) : _tally(tally)
{
    // Nothing changes the slots between the end of the last battle and the first card of this one.
    GameSignal::Battle::OnStartBattle.AddListener(this, [this] { _expected = Read(); });
    // The slots are emptied, and claims that are still playing are abandoned.
    GameSignal::Battle::OnEndBattle.AddListener(this, [this] {
        // Without an account, CheckFrame and the card handlers do nothing to the slots until the
        // next battle starts. If it were kept, the emptied slots would look like a change that no
        // card made.
        _expected.reset();
        _claims.clear();
        _isChoiceDone = false;
    });
    GameSignal::Upgrade::OnSideUpgrade.AddListener(this, &CardCheck::OnSide);
    // The percent that the signal carries is left out: the account follows the cut that the card
    // shows, so a battle that cuts by another amount fails the comparison.
    GameSignal::Upgrade::OnCooldownUpgrade.AddListener(this,
                                                       [this](int heroId, float /*percent*/) { OnCooldown(heroId); });
    GameSignal::Upgrade::OnAddSpecial.AddListener(this, &CardCheck::OnSpecial);
    GameSignal::Upgrade::SelectNewHero.AddListener(this, &CardCheck::OnNewHero);
    GameSignal::Upgrade::OnDoneUpgrade.AddListener(this, [this] { _isChoiceDone = true; });
}

std::vector<CardCheck::Slot> CardCheck::Read()
{
    std::vector<Slot> slots;
    for (const Handle<HeroSlot>& heroSlot : HeroSlotController::Instance().heroSlots) {
        Slot& slot = slots.emplace_back();
        // The id counts only while a hero stands in the slot, so that one left over in an empty
        // slot does not make a difference.
        slot.heroId = heroSlot->hero ? heroSlot->heroId : 0;
        for (int face = 1; face <= DIE_FACES; ++face) {
            // Faces count from 1 and the array from 0: face 1 goes to index 0.
            slot.shots.at(static_cast<std::size_t>(face) - 1) = heroSlot->GetDiceSideCount(face);
        }
        slot.cooldown = heroSlot->cooldown;
        if (heroSlot->hero) {
            for (const SpecialSkill& skill : heroSlot->hero->Specials()) {
                slot.skills.emplace_back(skill.id, skill.level);
            }
        }
    }
    return slots;
}

// With no card claimed, the slots are compared after every frame of the battle, so a change that
// no card explains fails at once.
void CardCheck::CheckFrame()
{
    // A claim plays out over several frames, and is judged when the whole choice is done.
    if (!_expected || (!_claims.empty() && !_isChoiceDone)) {
        return;
    }
    const std::vector<Slot> now = Read();
    Require(now.size() == _expected->size(), "the battle has {} hero slots, where it had {}", now.size(),
            _expected->size());
    for (std::size_t index = 0; index < now.size(); ++index) {
        const Slot& expected = _expected->at(index);
        if (now[index] == expected) {
            continue;
        }
        std::vector<std::string> claims;
        claims.reserve(_claims.size());
        for (const auto& [heroId, claim] : _claims) {
            claims.push_back(claim);
        }
        throw Failure(fmt::format("{}, slot {} holds {}, where it should hold {}",
                                  claims.empty() ? "with no card claimed"
                                                 : fmt::format("after the cards [{}]", fmt::join(claims, "; ")),
                                  index + 1, Describe(now[index]), Describe(expected)));
    }
    // Reached only when every slot agrees. The flag falls even when nothing was claimed; left up,
    // it would have the first card of the next choice judged before it has played out.
    _claims.clear();
    _isChoiceDone = false;
}

CardCheck::Slot* CardCheck::Claim(int heroId, std::string_view kind, std::string_view says)
{
    if (!_expected) {
        return nullptr;
    }
    // Claims are cleared once they are judged, so an earlier one for the same hero belongs to the
    // same choice.
    if (std::ranges::find(_claims, heroId, &std::pair<int, std::string>::first) != _claims.end()) {
        ++_tally["cards: two on one die"];
    }
    _claims.emplace_back(heroId, fmt::format("{} for hero {}{}", kind, heroId, says));
    ++_tally[fmt::format("cards: {}", kind)];
    // A card for a hero without a slot changes nothing.
    const auto slot = std::ranges::find(*_expected, heroId, &Slot::heroId);
    // Free slots have the id 0, so a card for hero 0 would otherwise be given one of them.
    return slot != _expected->end() && heroId != 0 ? &*slot : nullptr;
}

void CardCheck::OnSide(int heroId, const std::vector<PlusSideValue>& values)
{
    std::vector<std::string> gains;
    gains.reserve(values.size());
    for (const PlusSideValue& value : values) {
        gains.push_back(fmt::format("{} on face {}", value.amount, value.sideIndex));
    }
    if (Slot* slot = Claim(heroId, "shots", fmt::format(": {}", fmt::join(gains, ", ")))) {
        for (const PlusSideValue& value : values) {
            // Two shots on face 3 add 2 to index 2. A face outside the die makes `at` throw.
            slot->shots.at(static_cast<std::size_t>(value.sideIndex) - 1) += value.amount;
        }
    }
}

void CardCheck::OnCooldown(int heroId)
{
    if (Slot* slot = Claim(heroId, "cooldown", "")) {
        // Cuts compound: 10 s becomes 8 s, and then 6.4 s. Slots are compared exactly, so this has
        // to round as the battle's own sum does.
        slot->cooldown *= 1 - COOLDOWN_CARD_CUT;
    }
}

void CardCheck::OnSpecial(const SpecialSkillSignal& special)
{
    if (Slot* slot = Claim(special.heroId, "skill", fmt::format(": {} at level {}", special.skillId, special.level))) {
        // Added at the end even when the skill is there at another level, as the comparison heeds
        // both order and number.
        slot->skills.emplace_back(special.skillId, special.level);
    }
}

void CardCheck::OnNewHero(int heroId)
{
    // Called for the tally and the list of claims; the slot is looked for below, by being free.
    Claim(heroId, "hero", "");
    if (!_expected) {
        return;
    }
    // The first free slot takes the hero, as a battle starts it.
    const auto free = std::ranges::find(*_expected, 0, &Slot::heroId);
    // With no free slot, or a hero that the data does not know, the card must leave the battle as
    // it was.
    if (free == _expected->end() || SOHeroDiceData::Instance()->FindHero(heroId) == nullptr) {
        return;
    }
    free->heroId = heroId;
    for (const PlusSideValue& value : SOHeroDiceData::Instance()->defaultSideCount) {
        // Set rather than added to; a face that the defaults do not list keeps its count.
        free->shots.at(static_cast<std::size_t>(value.sideIndex) - 1) = value.amount;
    }
    free->cooldown = HeroSlot::STARTING_COOLDOWN;
    free->skills.clear();
}

} // namespace Soak
