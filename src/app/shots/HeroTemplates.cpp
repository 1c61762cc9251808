/*
 * Registers a builder for each hero under a "hero/" key. A builder is a list of `AddWeapon` calls,
 * each of which hangs a weapon on the root and enters it in the root's `Hero`. The weapon's name
 * also picks its shot template, so it must match the name under which that shot is registered.
 */
#include "app/shots/HeroTemplates.h"

#include "app/battlefield/FieldParts.h"
#include "app/shots/ShotKit.h"
#include "app/sound/WeaponSound.h"
#include "battle/heroes/Hero.h"
#include "battle/weapons/CowboyDoubleWeapon.h"
#include "battle/weapons/FreezeWeapon.h"

namespace Games::Scripts::App {

using namespace Core::Battle;

namespace {

// Shots leave from the die. They stay on the ground plane, where a straight one meets whoever stands in its way.
constexpr Vector2 DIE{0, 0.7F};
// Moves the muzzle of the twin guns away from their aim point. The other weapons leave theirs
// where it was made.
constexpr float BARREL_LENGTH = 0.6F;

// Makes the weapon's object at the die, with an aim below it and a muzzle below the aim, so
// whatever turns the aim carries the muzzle round with it. The weapon is returned so that a
// builder can adjust it further.
template <class Weapon = BaseWeapon>
Weapon& AddWeapon(SceneObject& root, std::string_view name, TargetingType targeting, AudioType sound)
{
    SceneObject& object = AddPoint(root, std::string(name), DIE);
    auto& weapon = object.Add<Weapon>();
    // The name "bow" leads to the template "shot/bow". A renamed weapon needs its shot renamed as
    // well.
    weapon.projectile = ShotTemplate(name);
    weapon.weaponAim = object.AddChild("Aim");
    weapon.posInitShot = weapon.weaponAim->AddChild("Muzzle");
    weapon.targetingType = targeting;
    weapon.AudioShot = sound;
    // The first weapon creates the `Hero` and later ones find it, so the builders need not add it.
    // The list keeps the order of the calls.
    root.GetOrAdd<Hero>().weapons.emplace_back(weapon);
    return weapon;
}

void BuildArcher(SceneObject& root)
{
    AddWeapon<ArrowShoter>(root, "bow", TargetingType::Closest, WeaponSound::BOW);
    AddWeapon<ArrowShoter>(root, "crossbow", TargetingType::ClosestQueue, WeaponSound::BOW);
    AddWeapon<ArrowShoter>(root, "volley", TargetingType::Random, WeaponSound::BOW);
}

// These weapons are all plain `BaseWeapon`s. What sets them apart here is the shot, the choice of
// target and the sound.
void BuildMage(SceneObject& root)
{
    AddWeapon(root, "spark", TargetingType::ClosestQueue, WeaponSound::MAGIC);
    AddWeapon(root, "fireball", TargetingType::Closest, WeaponSound::LAUNCH);
    AddWeapon(root, "comet", TargetingType::Random, WeaponSound::MAGIC);
}

void BuildBomber(SceneObject& root)
{
    AddWeapon(root, "bomb", TargetingType::Closest, WeaponSound::LAUNCH);
    AddWeapon(root, "mine", TargetingType::Random, WeaponSound::LAUNCH);
    AddWeapon(root, "rocket", TargetingType::Closest, WeaponSound::LAUNCH);
}

void BuildGunslinger(SceneObject& root)
{
    AddWeapon(root, "pistol", TargetingType::Closest, WeaponSound::GUN);
    // It reserves no damage, so only the queue keeps it from emptying itself into one enemy.
    AddWeapon<CowboyDoubleWeapon>(root, "twin-guns", TargetingType::ClosestQueue, WeaponSound::GUN)
        .posInitShot->SetLocalPosition({0, BARREL_LENGTH, 0});
    AddWeapon(root, "blunderbuss", TargetingType::Closest, WeaponSound::GUN);
}

void BuildWitch(SceneObject& root)
{
    AddWeapon(root, "shard", TargetingType::Closest, WeaponSound::MAGIC);
    // A second freeze on one enemy would be wasted.
    AddWeapon(root, "snowball", TargetingType::ClosestQueue, WeaponSound::LAUNCH);
    AddWeapon<FreezeWeapon>(root, "frost-orb", TargetingType::ClosestQueue, WeaponSound::MAGIC);
}

} // namespace

void RegisterHeroTemplates()
{
    ObjectTemplate::Register("hero/archer", BuildArcher);
    ObjectTemplate::Register("hero/mage", BuildMage);
    ObjectTemplate::Register("hero/bomber", BuildBomber);
    ObjectTemplate::Register("hero/gunslinger", BuildGunslinger);
    ObjectTemplate::Register("hero/witch", BuildWitch);
}

} // namespace Games::Scripts::App
