/*
 * Follows its curve up to the split progress, then gives way to a fan of arc projectiles.
 * LeaveCurve lets this happen once per launch, and the pieces take over the hero, skills, damage
 * and knock-back of this projectile. One that does not split lands itself.
 */
#include "battle/projectiles/ArcherSpecial.h"

#include "battle/control/BattleSetup.h"
#include "battle/projectiles/Fan.h"
#include "foundation/helpers/GameExtension.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr float WIDEST_SPREAD = 90;

} // namespace

void ArcherSpecial::Launch()
{
    // A pooled projectile can be launched again, and the mark of its last split would keep it
    // whole.
    _hasSplit = false;
    BezierProjectile::Launch();
}

bool ArcherSpecial::LeaveCurve()
{
    if (_hasSplit || _travelProgress < splitProgress) {
        return false;
    }
    _hasSplit = true;
    SplitAndSpawnArcs(Object().Position());
    Finish();
    return true;
}

void ArcherSpecial::SplitAndSpawnArcs(Vector3 point)
{
    if (!arcBezierProjectilePrefab) {
        return;
    }
    ShowEffect(splitVfx, point);
    const TargetList enemies = BattleUtils::LstTargetEnemyInRange(point, splitSearchRadius);
    if (enemies.empty()) {
        return;
    }

    for (int i = 0; i < splitCount; ++i) {
        // With three pieces and two enemies, the first two pieces take one each and the third
        // picks either at random.
        ITargetAble* target =
            i < std::ssize(enemies) ? enemies[static_cast<std::size_t>(i)] : GameExtension::GetRandom(enemies);
        // The spread angle comes first, as the later setters return the base type. Init comes
        // before the target, whose point it would clear.
        VelPool::Spawn(arcBezierProjectilePrefab, point, {}, BattleSetup::HolderProjectile())
            .SetSpreadAngle(FanAngle(i, splitCount, WIDEST_SPREAD))
            .Init()
            .SetHeroId(HeroId())
            .SetTargetCharacter(target)
            .SetInitPosition(point)
            .SetSpecial(GetSkills())
            .SetDmg(GetCurrentDmg())
            .SetKnockBack(GetCurrentKnockBack())
            .Launch();
    }
}

void ArcherSpecial::LandOnTarget()
{
    ShowEffect(data.hitFx, Object().Position());
    OnCollisionCharacter();
}

void ArcherSpecial::LandWithoutTarget()
{
    if (BurstsWithoutTarget()) {
        ShowEffect(data.hitFx, Object().Position());
        DamageAnyoneInArea();
    }
}

} // namespace Games::Scripts::Core::Battle
