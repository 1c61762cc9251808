#include "battle/weapons/CowboyDoubleWeapon.h"

#include "battle/projectiles/BaseProjectile.h"
#include "foundation/helpers/GameExtension.h"

namespace Games::Scripts::Core::Battle {

void CowboyDoubleWeapon::MakeDamage()
{
    if (ITargetAble* nearest = BattleUtils::TargetEnemy(Object())) {
        _targetAttackQueue.emplace_back(nearest);
        if (!IsProcessingQueue()) {
            StartRoutine(ProcessTargetAttackQueue());
        }
    }
}

Routine CowboyDoubleWeapon::IEShot(TargetRef target, SpecialSkills /*specials*/)
{
    if (!target.IsAlive()) {
        co_return;
    }
    // The barrel lies along the y axis, a quarter turn on from the x axis.
    const Vector3 toTarget = target->MyTransform().Position() - weaponAim->Position();
    GameExtension::LookAtDirection(*weaponAim, {toTarget.y, -toTarget.x});

    LoadProjectile(*target).SetDmg(currentDmg()).Launch();
    co_await Seconds(SHOT_TIME);
}

} // namespace Games::Scripts::Core::Battle
