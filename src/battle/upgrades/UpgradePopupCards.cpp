// What goes on each card of the upgrade popup, and what claiming it does.
#include "battle/control/GameController.h"
#include "battle/heroes/HeroSlotController.h"
#include "battle/upgrades/UpgradeCard.h"
#include "battle/upgrades/UpgradePopup.h"
#include "data/Prelude.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "engine/core/Random.h"
#include "foundation/helpers/FindBy.h"
#include "foundation/helpers/GameExtension.h"

namespace Games::Scripts::Core::Battle {
namespace {

using GameExtension::GetRandom;

// After this many draws of kinds that have nothing to offer, the card is a side card.
constexpr int MOST_DRAWS = 20;
// The card's text "Cooldown -20%" is written out separately in UpgradeCard, so the two must be
// changed together.
constexpr float COOLDOWN_REDUCTION = 0.2F;

const std::vector<int>& HeroesInSlots()
{
    return HeroSlotController::Instance().SelectedHero();
}

void ShowUpgradeBackdrop()
{
    GameController::Instance().upgradeBG->SetActive(true);
}

} // namespace

// A kind with nothing to offer is drawn again, while a drawn side card ends the loop at once. The
// side card is also the last resort, and if that fails too, the result is false and the card stays
// hidden.
bool UpgradePopup::GenerateWeighted(UpgradeCard& card, const std::vector<UpgradeWeight>& weights)
{
    for (int draw = 0; draw < MOST_DRAWS; ++draw) {
        const UpgradeType type = GetWeightedRandom(weights).type;
        if (type == UpgradeType::Side) {
            break;
        }
        // Only the generator of the drawn kind runs. One that returns false has not touched the
        // card or recorded anything, so another draw can follow.
        if ((type == UpgradeType::Special && GenerateSpecialUpgrade(card))
            || (type == UpgradeType::NewHero && GenerateNewHeroUpgrade(card))
            || (type == UpgradeType::Cooldown && GenerateCooldownUpgrade(card))) {
            return true;
        }
    }
    return GenerateSideUpgrade(card);
}

bool UpgradePopup::GenerateSideUpgrade(UpgradeCard& card)
{
    if (HeroesInSlots().empty()) {
        return false;
    }
    // One hero is picked before looking at the sides, and the card depends on what that hero has
    // left.
    const int heroId = GetRandom(HeroesInSlots());

    _tmpSideList.clear();
    if (const SOSideUpgrade* upgrades = SOHeroUpgradeData::Instance()->FindSideUpgrades(heroId)) {
        for (const SOSideData& side : upgrades->sideData) {
            if (!_cacheSideUpgrades.contains({heroId, side.id})) {
                _tmpSideList.push_back(&side);
            }
        }
    }
    if (_tmpSideList.empty()) {
        return false;
    }

    const SOSideData& side = *GetRandom(_tmpSideList);
    const int level = PlayerModel::HeroData().GetSideUpgradeLevel(heroId, side.id);
    const std::vector<PlusSideValue>* values = side.GetValues(level);
    // This is checked before anything is recorded, so a side without values at this level neither
    // counts as dealt nor leaves a claim behind.
    if (values == nullptr || values->empty()) {
        return false;
    }

    _cacheSideUpgrades.insert({heroId, side.id});
    card.ActivateUpgrade(UpgradeType::Side);
    card.SetSideUpgrade(heroId, side.title, side.description, level, *values);
    // The claim runs later, on a tap, so it holds its own copy of the values and not a pointer
    // into the data.
    AttachClaim(card, [heroId, values = *values] {
        OnUpgradeSide(heroId, values);
        ShowUpgradeBackdrop();
    });
    return true;
}

// A skill is refused if it was claimed in this battle or is on another card of this opening. It
// must also be unlocked and apply to a weapon that the hero has unlocked.
bool UpgradePopup::CanOffer(int heroId, const SOSkillData& skill) const
{
    const UpgradeKey key{heroId, skill.id};
    return !_cacheSelectedSpecial.contains(key) && !_cacheSpecialUpgrades.contains(key)
           && PlayerModel::HeroData().IsSkillUpgradeUnlocked(heroId, skill.id)
           && skill.AppliesToAnUnlockedWeapon(heroId);
}

// Puts the skills of all heroes in one list, and notes for each hero where its stretch starts and
// how long it is. If the first hero has two skills and the second three, the groups start at 0 and
// 2 with counts 2 and 3. It is built anew for every special card, because each card dealt rules
// out a skill.
void UpgradePopup::CollectSpecialSkills()
{
    _tmpSpecialSkillList.clear();
    _tmpAvailableSkillGroups.clear();
    const std::vector<const SOSkillUpgrade*> pool = SOHeroUpgradeData::Instance()->AllUnlockedHeroSkillData();

    for (const int heroId : HeroesInSlots()) {
        const auto* upgrades = FindBy(pool, &SOSkillUpgrade::heroId, heroId);
        if (upgrades == nullptr) {
            continue;
        }
        AvailableSkillGroup group{.heroId = heroId, .startIndex = static_cast<int>(_tmpSpecialSkillList.size())};
        for (const SkillRef& skill : (*upgrades)->skillData) {
            if (CanOffer(heroId, *skill)) {
                _tmpSpecialSkillList.push_back(skill.get());
                ++group.count;
            }
        }
        // Heroes without a skill to offer are left out, so any group that is drawn has at least
        // one entry.
        if (group.count > 0) {
            _tmpAvailableSkillGroups.push_back(group);
        }
    }
}

bool UpgradePopup::GenerateSpecialUpgrade(UpgradeCard& card)
{
    CollectSpecialSkills();
    if (_tmpAvailableSkillGroups.empty()) {
        return false;
    }

    // The hero comes first, so that one with many skills does not crowd out the others.
    const AvailableSkillGroup group = GetRandom(_tmpAvailableSkillGroups);
    // A group with start 2 and count 3 covers the entries 2 to 4 of the shared list.
    const int index = group.startIndex + Random::Range(0, group.count);
    const SOSkillData& skill = *_tmpSpecialSkillList[static_cast<std::size_t>(index)];
    // The level is read once, so the card shows the same one that the claim sends.
    const SpecialSkillSignal special{group.heroId, skill.id,
                                     PlayerModel::HeroData().GetSkillUpgradeLevel(group.heroId, skill.id)};

    _cacheSpecialUpgrades.insert({special.heroId, special.skillId});
    card.ActivateUpgrade(UpgradeType::Special);
    card.SetSpecialUpgrade(special.heroId, skill, special.level);
    AttachClaim(card, [this, special] {
        GameSignal::Upgrade::OnAddSpecial.Dispatch(special);
        // Recorded on claiming, not on dealing: a skill that was shown but passed over can come up
        // again at a later opening.
        _cacheSelectedSpecial.insert({special.heroId, special.skillId});
        ShowUpgradeBackdrop();
    });
    return true;
}

bool UpgradePopup::GenerateNewHeroUpgrade(UpgradeCard& card)
{
    const HeroSlotController& slots = HeroSlotController::Instance();
    if (!slots.HaveSlot()) {
        return false;
    }
    std::vector<int> candidates;
    for (const HeroUpgradeData& hero : PlayerModel::HeroData().GetUnlockedHeroData()) {
        // A hero qualifies when unlocked, not yet in a slot and not on another card of this
        // opening.
        if (slots.FindSlot(hero.HeroId) == nullptr && !_cacheNewHero.contains(hero.HeroId)) {
            candidates.push_back(hero.HeroId);
        }
    }
    if (candidates.empty()) {
        return false;
    }

    const int heroId = GetRandom(candidates);
    _cacheNewHero.insert(heroId);
    card.ActivateUpgrade(UpgradeType::NewHero);
    card.SetNewHero(heroId);
    AttachClaim(card, [heroId] {
        ShowUpgradeBackdrop();
        GameSignal::Upgrade::SelectNewHero.Dispatch(heroId);
    });
    return true;
}

bool UpgradePopup::GenerateCooldownUpgrade(UpgradeCard& card)
{
    // This is a copy, since the heroes that already have a cooldown card are erased from it. With
    // two heroes in slots, a third cooldown card finds no candidate and returns false.
    std::vector<int> candidates = HeroesInSlots();
    std::erase_if(candidates, [this](int heroId) { return _cacheCooldownUpgrades.contains(heroId); });
    if (candidates.empty()) {
        return false;
    }

    const int heroId = GetRandom(candidates);
    _cacheCooldownUpgrades.insert(heroId);
    card.ActivateUpgrade(UpgradeType::Cooldown);
    // ActivateUpgrade has already written the title and the text, so only the owner is missing.
    card.SetOwner(heroId);
    AttachClaim(card, [heroId] {
        OnUpgradeCooldown(heroId, COOLDOWN_REDUCTION);
        ShowUpgradeBackdrop();
    });
    return true;
}

} // namespace Games::Scripts::Core::Battle
