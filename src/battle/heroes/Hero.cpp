/*
 * Passes a hero's orders on to its numbered weapons and adds the special skills that apply to each
 * shot. Placement must come first: it forgets the skills of an earlier use and sets the hero's id,
 * by which later skills are looked up.
 */
#include "battle/heroes/Hero.h"

#include "battle/weapons/BaseWeapon.h"
#include "data/Prelude.h"
#include "data/records/PlayerModel.h"
#include "data/upgrades/SOHeroUpgradeData.h"

namespace Games::Scripts::Core::Battle {

void Hero::Init(const std::vector<SOWeaponData>& weaponData, int heroId)
{
    _specials.clear();
    _heroId = heroId;

    for (std::size_t i = 0; i < weapons.size(); ++i) {
        const int level = PlayerModel::HeroData().GetWeaponUpgradeLevel(heroId, static_cast<int>(i) + 1);
        // The list needs an entry for each weapon, in the same order; a shorter one makes `at`
        // throw.
        weapons[i]->Init(weaponData.at(i), level, heroId);
        weapons[i]->attackRange = attackRange;
    }
}

void Hero::ClearQueueWeapon(int index)
{
    Weapon(index).ClearQueue();
}

bool Hero::ShotWeapon(int index)
{
    // Works on a copy, so that skills left out for this weapon stay with the hero for the others.
    // A skill without data is not filtered out and goes with any weapon.
    SpecialSkills carried = _specials;
    std::erase_if(carried, [index](const SpecialSkill& skill) {
        return skill.cachedData && !skill.cachedData->AppliesToWeapon(index);
    });
    return Weapon(index).Shot(carried);
}

void Hero::AddSpecial(int id, int level)
{
    // The catalogue outlives every battle, so the reference need own nothing.
    const SkillRef data(SkillRef(), SOHeroUpgradeData::Instance()->GetSkillById(_heroId, id));
    _specials.push_back({id, level, data});
}

BaseWeapon& Hero::Weapon(int index) const
{
    // Weapon 1 is element 0. An index of 0 wraps round to a huge number, which `at` refuses by
    // throwing.
    return *weapons.at(static_cast<std::size_t>(index) - 1);
}

} // namespace Games::Scripts::Core::Battle
