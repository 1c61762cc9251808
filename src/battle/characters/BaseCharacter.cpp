/*
 * Holds what fighters share over a pooled life: the test for death, the return to the pool and the
 * mirrored pose. Death has two sources, the flag and the Hp stat, and either is enough.
 */
#include "battle/characters/BaseCharacter.h"

#include "battle/characters/HealthBar.h"
#include "battle/states/BaseCharacterStateMachine.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/navigation/NavigationAgent.h"
#include "foundation/pool/VelPool.h"

#include <stdexcept>

namespace Games::Scripts::Core::Battle {

bool BaseCharacter::IsDie() const
{
    // The flag covers a character that left with hit points to spare; one without an Hp stat reads
    // 0 and counts as dead.
    return _hasLifeEnded || _characterStats.ValueOf(CharacterStatType::Hp) <= 0;
}

BaseCharacterStateMachine& BaseCharacter::Fsm() const
{
    return *fsm;
}

bool BaseCharacter::IsCanBattle() const
{
    return fsm->IsUpdateTick();
}

void BaseCharacter::ResetMovement()
{
    agent->Stop();
}

void BaseCharacter::OnDisappear()
{
    _hasLifeEnded = true;
    VelPool::DeSpawn(*this);
}

void BaseCharacter::CrossFade(std::string_view animName, float duration)
{
    // Ice holds the pose, but not against a death.
    animator->SetSpeed(1);
    animator->CrossFade(animName, duration);
}

void BaseCharacter::Face(bool isRight) const
{
    const Vector3 scale{isRight ? -1 : 1, 1, 1};
    if (Object().LocalScale() != scale) {
        Object().SetLocalScale(scale);
        // The same scale again cancels the mirroring for the bar: -1 times -1 is 1.
        healthBar->Object().SetLocalScale(scale);
    }
}

BaseStat& BaseCharacter::Hp()
{
    BaseStat* hp = _characterStats[CharacterStatType::Hp];
    if (hp == nullptr) {
        throw std::logic_error("\"" + Object().Name() + "\" has no Hp among its stats");
    }
    return *hp;
}

} // namespace Games::Scripts::Core::Battle
