// A hero standing in a slot: the root of a pooled object that carries its weapons. It keeps the special skills that it
// has won in the running battle.
#pragma once

#include "battle/skills/SpecialSkill.h"
#include "data/heroes/SOWeaponData.h"
#include "foundation/Prelude.h"

#include <vector>

namespace Games::Scripts::Core::Battle {

class BaseWeapon;

class Hero : public Component {
public:
    // At every placement. The weapons take the levels that the player has bought.
    virtual void Init(const std::vector<SOData::SOWeaponData>& weaponData, int heroId);
    // Weapons are numbered from 1.
    virtual void ClearQueueWeapon(int index);
    // Whether a shot started.
    virtual bool ShotWeapon(int index);
    virtual void AddSpecial(int id, int level);

    const SpecialSkills& Specials() const { return _specials; }

    std::vector<Handle<BaseWeapon>> weapons;
    // How near an enemy must be for the die to roll, and how far up and down the field the weapons reach.
    float attackRange = 8;

private:
    BaseWeapon& Weapon(int index) const;

    SpecialSkills _specials;
    int _heroId = 0;
};

} // namespace Games::Scripts::Core::Battle
