/*
 * Gives each kind of combat result its colour and wording, then sends them all through one private
 * method, which takes a text from the pool and starts it.
 */
#include "battle/spawning/SpawnTextInBattle.h"

#include "battle/control/BattleSetup.h"
#include "battle/feedback/DamageTextTween.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr Color DODGE_COLOR{0, 1, 1, 1};

} // namespace

void SpawnTextInBattle::SpawnNormalDmg(Vector3 pos, std::string_view dmg, Color color) const
{
    Spawn(pos, dmg, color == Colors::CLEAR ? Colors::WHITE : color);
}

void SpawnTextInBattle::SpawnCastleDmg(Vector3 pos, std::string_view dmg, Color color) const
{
    Spawn(pos, dmg, color == Colors::CLEAR ? Colors::RED : color);
}

// Shares its red with the castle's default, so the flag is what tells the two apart.
void SpawnTextInBattle::SpawnCritDmg(Vector3 pos, std::string_view dmg) const
{
    Spawn(pos, dmg, Colors::RED, true);
}

// Takes the same arguments as its siblings, but the amount is ignored in favour of a fixed word.
void SpawnTextInBattle::SpawnDodge(Vector3 pos, std::string_view /*dmg*/) const
{
    Spawn(pos, "Dodge", DODGE_COLOR);
}

void SpawnTextInBattle::SpawnLifeSteal(Vector3 pos, std::string_view dmg) const
{
    Spawn(pos, dmg, Colors::GREEN);
}

void SpawnTextInBattle::Spawn(Vector3 pos, std::string_view text, Color color, bool isCrit) const
{
    VelPool::Spawn(damageNormal, pos, {}, BattleSetup::HolderVfx()).SpawnDamageText(pos, text, color, isCrit);
}

} // namespace Games::Scripts::Core::Battle
