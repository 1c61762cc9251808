// An enemy: it walks to the castle and attacks it, reels from hits and carries status effects. The spawner takes it
// from the pool, and it returns there shortly after its death.
#pragma once

#include "battle/characters/BaseCharacter.h"
#include "battle/status/IStatusEffectAble.h"
#include "data/stats/CharacterTypes.h"

#include <map>

namespace Engine {
class SpriteRenderer;
}

namespace Games::Scripts::Core::Battle {

class EnemyUnit final : public BaseCharacter, public IStatusEffectAble {
public:
    // What its object is tagged with.
    static constexpr std::string_view TAG = "Enemy";

    void OnCreate(const CharacterStatInfo& statInfo) override;
    void InitStat(std::vector<BaseStat> stats) override;
    void SetAgentDestination(Vector3 point) override;
    bool IsNeedMoveToPosition() override;
    bool IsEnoughRangeToAttack() override;
    void TakenDamage(float damage, Vector3 posTakeDamage, Vector3 knockBack, Color color) override;
    // An enemy dies once: a further call does nothing.
    void Die() override;
    void OnDisappear() override;

    void AddStatusEffect(BaseStatusEffect* spawnedEffect) override;
    void RemoveStatusEffect(StatusEffectType type) override;
    bool HasStatusEffect(StatusEffectType type) const override;
    void RemoveAllStatusEffects() override;

    EnemyType enemyType = EnemyType::Normal;
    CharacterAttackType characterAttackType = CharacterAttackType::Melee;
    // A knock-back of this length or less is shrugged off.
    float knockBackResistance = 0;
    Handle<SpriteRenderer> spriteRenderer;
    float flashDuration = 0.12F;
    Color flashOverlayColor{1, 1, 1, 0.85F};
    Color flashOverlayOff = Colors::CLEAR;

private:
    void PrepareAgent() const;
    void KnockBack(Vector3 push);
    Routine IEKnockBack(Vector2 push);
    void Flash();
    Routine IEFlash();
    void SetOverlay(Color color) const;

    // Drawn at each spawn, so that a crowd does not stop on one line.
    float _rangeOffset = 0;
    std::map<StatusEffectType, Handle<BaseStatusEffect>> _sideEffects;
    RoutineHandle _flashRoutine;
    RoutineHandle _knockbackRoutine;
};

} // namespace Games::Scripts::Core::Battle
