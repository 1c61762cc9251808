/*
 * Picks at random one enemy that can hold status effects, is not frozen and passes NotQueued, then
 * hands it to QueueAndShoot.
 */
#include "battle/weapons/FreezeWeapon.h"

#include "battle/status/IStatusEffectAble.h"
#include "foundation/helpers/GameExtension.h"

namespace Games::Scripts::Core::Battle {

void FreezeWeapon::MakeDamage()
{
    TargetList candidates = NotQueued(BattleUtils::LstTargetEnemy(Object()));
    std::erase_if(candidates, [](const ITargetAble* enemy) {
        const auto* holder = dynamic_cast<const IStatusEffectAble*>(enemy);
        return holder == nullptr || holder->HasStatusEffect(StatusEffectType::Freeze);
    });
    ITargetAble* target = candidates.empty() ? nullptr : GameExtension::GetRandom(candidates);
    if (target != nullptr && target != _currentTarget.Get()) {
        // Reached only for a target other than the current one; otherwise the call ends without
        // drawing again.
        _attackCount = 1;
        QueueAndShoot(*target);
    }
}

} // namespace Games::Scripts::Core::Battle
