/*
 * Listens to the collider on its own object and calls Die on the EnemyUnit of whatever enters,
 * provided that object carries the enemy tag.
 */
#include "battle/characters/KillEnemyOnContact.h"

#include "battle/characters/EnemyUnit.h"
#include "engine/physics/Collider.h"

namespace Games::Scripts::Core::Battle {

void KillEnemyOnContact::WhenCreated()
{
    Object().Get<Collider>().OnEntered.AddListener(this, &KillEnemyOnContact::OnEntered);
}

void KillEnemyOnContact::OnEntered(Collider& other) const
{
    if (other.Object().Tag() == EnemyUnit::TAG) {
        other.Object().Get<EnemyUnit>().Die();
    }
}

} // namespace Games::Scripts::Core::Battle
