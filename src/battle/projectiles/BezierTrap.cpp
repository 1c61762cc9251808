/*
 * Lobs a trap to a point fixed at launch, then has it watch for an enemy until its life runs out.
 * It borrows the curve of its base class but runs its own routine, so it neither follows its
 * target in flight nor strikes on landing. A scale skill is held back until it lies on the ground.
 */
#include "battle/projectiles/BezierTrap.h"

#include "battle/characters/EnemyUnit.h"
#include "battle/paths/EnemyPathHelper.h"
#include "battle/skills/SOScaleSkill.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr float GROWING_TIME = 0.5F;
constexpr float FUSE_TIME = 0.5F;

bool IsScaleSkill(const SpecialSkill& skill)
{
    return dynamic_cast<const SOScaleSkill*>(skill.cachedData.get()) != nullptr;
}

} // namespace

BaseProjectile& BezierTrap::SetSpecial(const SpecialSkills& specials)
{
    CarrySkills(specials);
    for (const SpecialSkill& skill : GetSkills()) {
        if (!IsScaleSkill(skill)) {
            ApplySkill(skill);
        }
    }
    return *this;
}

void BezierTrap::Launch()
{
    StartFlight(IELieInWait());
}

Routine BezierTrap::IELieInWait()
{
    if (TargetPoint() == nullptr) {
        OnStopByEndLifeTime();
        co_return;
    }
    BeginCurve(LandingPoint(), Leg::First);
    // The life is counted down in `FollowCurve`, so a long flight leaves less time to lie in wait.
    while (_lifeTimeCount > 0 && !HasArrived()) {
        co_await NextBattleFrame();
        FollowCurve();
    }
    // A trap whose life ends in the air skips the scale skill. The pause for growing is not taken
    // from its life.
    if (HasArrived() && ApplyScaleSkillsOnLand()) {
        co_await Seconds(GROWING_TIME);
    }

    while (_lifeTimeCount > 0) {
        if (CheckCollisionByDirection()) {
            // The enemy that touched it is already the target by now, and the strike comes after
            // this delay even if it has walked on.
            co_await Seconds(FUSE_TIME);
            Strike();
            co_return;
        }
        _lifeTimeCount -= Time::DeltaTime();
        co_await NextBattleFrame();
    }
    OnStopByEndLifeTime();
}

Vector3 BezierTrap::LandingPoint() const
{
    const auto* enemy = dynamic_cast<const EnemyUnit*>(_targetCharacter.Get());
    // Relies on the caller having checked `TargetPoint`, as a target that is no `EnemyUnit` is
    // aimed at where it stands.
    return enemy != nullptr ? EnemyPathHelper::GetPointAheadOnPath(*enemy, distanceAhead) : TargetPoint()->Position();
}

bool BezierTrap::ApplyScaleSkillsOnLand()
{
    const auto skill = std::ranges::find_if(GetSkills(), IsScaleSkill);
    if (skill == GetSkills().end()) {
        return false;
    }
    ApplySkill(*skill);
    return true;
}

} // namespace Games::Scripts::Core::Battle
