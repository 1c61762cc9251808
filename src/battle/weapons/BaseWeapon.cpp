/*
 * Chooses enemies within reach and launches projectiles at them. Shot picks by the weapon's
 * targeting type, MakeDamage by a rule of its own, and both end in the routine IEShot. They share
 * a queue of targets already picked, which spreads shots over enemies that are not in it yet.
 * Battle signals empty the queue, and are heard only while the weapon is enabled.
 */
#include "battle/weapons/BaseWeapon.h"

#include "battle/projectiles/BaseProjectile.h"
#include "data/signals/GameSignal.h"
#include "data/stats/TotalStatBuffInfo.h"
#include "foundation/helpers/GameExtension.h"
#include "foundation/sound/AudioManager.h"

namespace Games::Scripts::Core::Battle {

void BaseWeapon::WhenEnabled()
{
    _listening.Add(GameSignal::Battle::OnStartBattle, this, &BaseWeapon::Reset);
    _listening.Add(GameSignal::Battle::OnStartFight, this, &BaseWeapon::Reset);
    _listening.Add(GameSignal::Battle::OnEndBattle, this, &BaseWeapon::OnEndBattle);
}

void BaseWeapon::WhenDisabled()
{
    _listening.RemoveAll();
}

void BaseWeapon::Init(const SOData::SOWeaponData& data, int level, int heroId)
{
    _heroId = heroId;
    _statInfo.Init(
        {{CharacterStatType::Atk, data.GetDamageByLevel(level)}, {CharacterStatType::KnockBack, data.knockbackAmount}});
    _isProcessingQueue = false;
}

float BaseWeapon::currentDmg() const
{
    const auto& totals = TotalStatBuffInfo::TotalStats();
    // The flat bonus is added before the percentage: 10 attack, 5 flat and 0.2 give (10 + 5) * 1.2
    // = 18.
    return (_statInfo.ValueOf(CharacterStatType::Atk) + totals.at(StatBuffType::Damage).value)
           * (1 + totals.at(StatBuffType::DamagePercent).value);
}

bool BaseWeapon::Shot(const SpecialSkills& specials)
{
    const std::optional<TargetRef> target = ChooseTarget(EnemiesInBand());
    // The result tells whether there was a target; the shot itself runs on as a routine.
    if (target) {
        StartRoutine(IEShot(*target, specials));
    }
    return target.has_value();
}

// Those that are doomed already are shot at only when there is nobody else.
TargetList BaseWeapon::EnemiesInBand() const
{
    TargetList band;
    if (const ITargetAble* castle = BattleUtils::TargetPlayer()) {
        band = BattleUtils::LstTargetEnemyInRangeY(castle->MyTransform().Position(), attackRange);
        std::erase_if(band, [](const ITargetAble* enemy) { return enemy->NotRequired(); });
    }
    // The first search is centred on the castle. If there is none, or nobody is left after the
    // filter, the search is repeated around the weapon itself and without the filter.
    return band.empty() ? BattleUtils::LstTargetEnemyInRangeY(Object().Position(), attackRange) : band;
}

std::optional<TargetRef> BaseWeapon::ChooseTarget(const TargetList& band)
{
    if (band.empty()) {
        return std::nullopt;
    }
    switch (targetingType) {
    // This relies on the band being ordered with the nearest enemy first.
    case TargetingType::Closest: return band.front();
    case TargetingType::Random: return GameExtension::GetRandom(band);
    case TargetingType::ClosestQueue:
        // An enemy not yet queued is added and stays in the queue. Once the whole band is queued,
        // the oldest entry is taken off: with A and B in reach, the shots go to A, B and then A.
        // The queue cannot be empty there, since it holds everyone in a band that is not empty.
        if (const TargetList fresh = NotQueued(band); !fresh.empty()) {
            return _targetAttackQueue.emplace_back(fresh.front());
        }
        return Dequeue();
    }
    return std::nullopt;
}

TargetList BaseWeapon::NotQueued(TargetList targets) const
{
    std::erase_if(targets, [this](const ITargetAble* target) {
        return std::ranges::find(_targetAttackQueue, target, &TargetRef::Get) != _targetAttackQueue.end();
    });
    return targets;
}

TargetRef BaseWeapon::Dequeue()
{
    const TargetRef oldest = _targetAttackQueue.front();
    _targetAttackQueue.pop_front();
    return oldest;
}

// The parameters are taken by value because the routine can outlive the call that started it.
Routine BaseWeapon::IEShot(TargetRef target, SpecialSkills specials)
{
    // The target may have died while it waited in the queue.
    if (!target.IsAlive()) {
        co_return;
    }
    AudioManager::PlayAudio(AudioShot);
    // The target is told of the damage when the shot is fired, before the projectile can arrive.
    target->EstimateHp(currentDmg());
    LoadProjectile(*target)
        .SetHeroId(_heroId)
        .SetSpecial(specials)
        .SetDmg(currentDmg())
        .SetKnockBack(knockBack())
        .Launch();
    // This paces ProcessTargetAttackQueue, which awaits each shot. Shots started with StartRoutine
    // do not hold up their caller.
    co_await Seconds(SHOT_TIME);
}

BaseProjectile& BaseWeapon::LoadProjectile(ITargetAble& target) const
{
    return BaseProjectile::Spawn(projectile)
        .Init(nullptr)
        .SetTargetCharacter(&target)
        .SetInitPosition(posInitShot->Position());
}

void BaseWeapon::MakeDamage()
{
    const TargetList fresh = NotQueued(BattleUtils::LstTargetEnemy(Object()));
    // When every enemy is queued already, one is shot at again; without any enemy the pointer is
    // null and nothing happens.
    if (ITargetAble* target = fresh.empty() ? BattleUtils::TargetEnemy(Object()) : GameExtension::GetRandom(fresh)) {
        QueueAndShoot(*target);
    }
}

void BaseWeapon::QueueAndShoot(ITargetAble& target)
{
    _targetAttackQueue.emplace_back(target);
    StartRoutine(IEShot(target, {}));
}

Routine BaseWeapon::ProcessTargetAttackQueue()
{
    _isProcessingQueue = true;
    while (!_targetAttackQueue.empty()) {
        // One shot follows another, and a dead target costs no waiting time because IEShot returns
        // at once.
        co_await IEShot(Dequeue(), {});
    }
    _isProcessingQueue = false;
}

void BaseWeapon::Reset()
{
    ClearQueue();
    if (weaponAim) {
        weaponAim->SetRotation({});
    }
}

void BaseWeapon::OnEndBattle()
{
    Reset();
    StopAllRoutines();
    // A stopped routine never reaches its own last line, so the flag has to be cleared here.
    _isProcessingQueue = false;
}

} // namespace Games::Scripts::Core::Battle
