/*
 * Runs a slot through its cycle of cooldown, roll and shooting. The start of the fight sets the
 * countdown going; when it runs out, a routine looks for an enemy and rolls the die, whose
 * callback starts another routine that fires the face and then begins the countdown again. The
 * state tells the frame update when to count, and the end of the fight stops the routines and
 * resets it. A hero may leave during a wait, so the routines check for one again after waiting.
 */
#include "battle/heroes/HeroSlot.h"

#include "battle/control/BattleController.h"
#include "battle/dice/Dice.h"
#include "battle/dice/SideData.h"
#include "battle/heroes/Hero.h"
#include "battle/targeting/BattleUtils.h"
#include "data/Prelude.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/signals/GameSignal.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Waits.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr PropertyId ClipUvRight = PropertyNamed("_ClipUvRight");
// How often a slot that is ready looks for an enemy.
constexpr float ROLL_RETRY_TIME = 0.1F;

bool IsFighting()
{
    return BattleController::StateBattle() == BattleState::Fighting;
}

} // namespace

void HeroSlot::WhenEnabled()
{
    if (!fillMat) {
        fillMat = coolDownSR->OwnMaterial();
    }
    // Enabling leaves the slot idle whatever its state was before; the countdown waits for the
    // signal that the fight has started.
    _state = SlotState::None;
    _currentCooldown = cooldown;
    fillMat->SetFloat(ClipUvRight, 0);

    _listening.Add(GameSignal::Battle::OnStartFight, this, &HeroSlot::OnStartFight);
    _listening.Add(GameSignal::Battle::OnEndBattle, this, &HeroSlot::OnEndFight);
}

void HeroSlot::OnEndFight()
{
    // The routines are stopped before the reset, or a volley still under way could put the slot
    // back into its cooldown.
    StopAllRoutines();
    _state = SlotState::None;
    _currentCooldown = cooldown;
    UpdateFill();
}

void HeroSlot::Init(const HeroDice& entry)
{
    // Drops the reductions that an earlier hero's upgrades have made to the cooldown.
    cooldown = STARTING_COOLDOWN;
    UpdateFill();
    dice->ClearSideData();

    hero = VelPool::Spawn(entry.heroPrefab, Object().Position(), Quaternion(), &Object());
    heroId = entry.id;
    // The weapons listed under the hero's id come first, and those of the entry itself stand in
    // when there is no list.
    const std::vector<SOWeaponData>* listed = SOHeroDiceData::Instance()->GetWeaponsDataByID(heroId);
    hero->Init(listed != nullptr ? *listed : entry.weaponData, heroId);

    ShowOccupied(true, entry.underDiceIcon, entry.diceColor);
    dice->SetIconSide(heroId);
}

void HeroSlot::ClearHero()
{
    // The handle is emptied before the hero goes back to the pool, so whatever runs during the
    // return already finds the slot free.
    VelPool::DeSpawn(std::exchange(hero, nullptr));
    heroId = 0;
    dice->ClearSideData();
    ShowOccupied(false, {}, Colors::WHITE);
}

void HeroSlot::ShowOccupied(bool isOccupied, Sprite portrait, Color diceColor) const
{
    heroSprite->sprite = portrait;
    dice->mesh->OwnMaterial()->color = diceColor;
    for (SceneObject* part : {&*BG, &*obstacle, &*cooldownGO, &dice->Object()}) {
        part->SetActive(isOccupied);
    }
}

int HeroSlot::GetDiceSideCount(int face) const
{
    return dice->Side(face).Count();
}

Sprite HeroSlot::GetDiceSideIcon(int face) const
{
    return dice->Side(face).sideSprites->sprite;
}

void HeroSlot::Update()
{
    if (!hero || _state != SlotState::Cooldown) {
        return;
    }
    _currentCooldown -= Time::DeltaTime();
    UpdateFill();
    if (_currentCooldown < 0) {
        OnRollDice();
    }
}

void HeroSlot::UpdateFill() const
{
    // The share of the cooldown still to wait: 0.75 of 1.5 seconds gives 0.5. A reduction during
    // the countdown can push it above 1, as with 1.4 seconds left of a new 1.2, and the clamp then
    // holds the bar full.
    fillMat->SetFloat(ClipUvRight, cooldown > 0 ? Clamp01(_currentCooldown / cooldown) : 0);
}

void HeroSlot::OnRollDice()
{
    StartRoutine(RollWhenEnemyIsNear());
}

Routine HeroSlot::RollWhenEnemyIsNear()
{
    while (hero && IsFighting()) {
        // Leaving the cooldown state keeps the frame update from counting on and starting a second
        // search.
        _state = SlotState::Roll;
        if (!BattleUtils::LstTargetEnemyInRange(Object().Position(), hero->attackRange).empty()) {
            dice->RollDice(Random::Range(1, DIE_FACES + 1), std::bind_front(&HeroSlot::Shoot, this));
            co_return;
        }
        co_await Seconds(ROLL_RETRY_TIME);
    }
}

void HeroSlot::Shoot(int /*face*/, SideData& sideData)
{
    // The roll takes time, and a result that comes in after the fight has ended is dropped.
    if (IsFighting()) {
        _state = SlotState::Shoot;
        StartRoutine(FireFace(sideData));
    }
}

Routine HeroSlot::FireFace(Handle<SideData> side)
{
    // The count is read anew for each shot, since a card may raise it in between.
    for (int fired = 0; hero && fired < side->Count(); ++fired) {
        // A shot that does not start still uses up one of the count and its interval; it merely
        // leaves the die without its reaction.
        if (hero->ShotWeapon(side->projectileType)) {
            dice->OnShot();
        }
        co_await Seconds(shotInterval);
    }
    if (hero) {
        DoneShoot();
        hero->ClearQueueWeapon(side->projectileType);
    }
}

void HeroSlot::DoneShoot()
{
    _state = SlotState::Cooldown;
    // Reads the cooldown afresh, which is where a reduction won during the last round takes hold.
    _currentCooldown = cooldown;
}

} // namespace Games::Scripts::Core::Battle
