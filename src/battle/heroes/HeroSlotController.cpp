/*
 * Places heroes in the castle's slots and hands each upgrade to the slot whose hero it is for.
 * Everything arrives by signal: the start of a battle offers heroes, the choice of one fills the
 * first free slot and drops its die into view, later upgrades look the slot up by hero id, and the
 * end of the battle empties them all. An upgrade that finds no slot, or a hero that cannot be
 * placed, is still reported as a done claim.
 */
#include "battle/heroes/HeroSlotController.h"

#include "battle/control/BattlePause.h"
#include "battle/dice/Dice.h"
#include "battle/heroes/Hero.h"
#include "battle/heroes/HeroSlot.h"
#include "battle/upgrades/UpgradeClaimAllSyncController.h"
#include "battle/upgrades/UpgradePopup.h"
#include "data/Prelude.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/signals/GameSignal.h"
#include "engine/core/Log.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Games::Scripts::Core::Battle {
namespace {

// For a settling that has been given no time of its own.
constexpr float INSTANT_SETTLE_TIME = 0.01F;
// How long a new die stays in the limelight after it has landed.
constexpr float PRESENT_TIME = 0.5F;

// Logs why the hero cannot be placed and closes the claim, since no die will be shown for it.
void RefuseNewHero(std::string_view reason)
{
    Log::Error(reason);
    UpgradeClaimAllSyncController::DoneClaim();
}

} // namespace

void HeroSlotController::WhenStarted()
{
    if (!soHeroDiceData) {
        soHeroDiceData = SOHeroDiceData::Instance();
    }
    GameSignal::Upgrade::OnSideUpgrade.AddListener(this, &HeroSlotController::OnSideUpgrade);
    GameSignal::Upgrade::OnCooldownUpgrade.AddListener(this, &HeroSlotController::OnCooldownUpgrade);
    GameSignal::Upgrade::SelectNewHero.AddListener(this, &HeroSlotController::SpawnNewHero);
    GameSignal::Upgrade::OnAddSpecial.AddListener(this, &HeroSlotController::OnAddSpecial);
    // The end of a battle empties the slots, so the next one opens with a choice among heroes
    // alone.
    GameSignal::Battle::OnStartBattle.AddListener(this,
                                                  [] { UpgradePopup::Offer(&UpgradePopup::GenerateHeroOnlyCards); });
    GameSignal::Battle::OnEndBattle.AddListener(this, &HeroSlotController::OnEndBattle);
}

HeroSlot* HeroSlotController::FindSlot(int heroId) const
{
    // The hero is checked as well as the id, so an empty slot is not matched, not even by an id of
    // 0.
    const auto found = std::ranges::find_if(
        heroSlots, [heroId](const Handle<HeroSlot>& slot) { return slot->hero && slot->heroId == heroId; });
    return found != heroSlots.end() ? found->Get() : nullptr;
}

void HeroSlotController::SpawnNewHero(int heroId)
{
    // Slots fill in the order of the list, and one that has been emptied is taken again before
    // those after it.
    const auto free = std::ranges::find_if(heroSlots, [](const Handle<HeroSlot>& slot) { return !slot->hero; });
    if (free == heroSlots.end()) {
        RefuseNewHero("Không có hero slot nào trống");
        return;
    }
    const HeroDice* entry = soHeroDiceData->FindHero(heroId);
    if (entry == nullptr) {
        RefuseNewHero("Không có hero id " + std::to_string(heroId));
        return;
    }

    HeroSlot& slot = **free;
    // The hero is noted only after both checks, so a refused one is not counted as selected.
    _selectedHero.push_back(heroId);
    slot.Init(*entry);
    PlaySpawnDiceDropAnim(slot);
}

void HeroSlotController::PlaySpawnDiceDropAnim(HeroSlot& slot)
{
    if (!slot.dice) {
        UpgradeClaimAllSyncController::DoneClaim();
        return;
    }
    slot.dice->HighLight(true);
    BattlePause::Hold(PauseReason::Upgrade);
    // On the die, so that it ends when the slot is emptied.
    slot.dice->StartRoutine(DropIn(slot.dice));
}

// Drops the die along z, where smaller values are higher. With a rest at 0, a height of 3, a bob
// of 0.2 and an overshoot of 0.1, it starts at -3, hovers to -3.2 and back, falls to 0.1 and
// settles at 0. The place where the die stands on entry is taken as its rest, so it must be there
// when the routine starts.
Routine HeroSlotController::DropIn(Handle<Dice> dice) const
{
    SceneObject& die = dice->Object();
    const Vector3 rest = die.LocalPosition();
    const float top = rest.z - spawnDropHeight;
    // Older tweens on the die are ended before it is moved, or they would pull it away from the
    // top again.
    Tweens::KillAll(die);
    die.SetLocalPosition({rest.x, rest.y, top});

    const Sequence drop(die);
    // The hover is two equal halves, out and back, so the fall begins from the top whether there
    // was a hover or not.
    if (spawnHoverDelay > 0) {
        drop.Append(
            Tweens::LocalMoveZ(die, top - std::abs(spawnHoverBob), spawnHoverDelay / 2).SetEase(spawnHoverEase));
        drop.Append(Tweens::LocalMoveZ(die, top, spawnHoverDelay / 2).SetEase(spawnHoverEase));
    }
    drop.Append(
        Tweens::LocalMoveZ(die, rest.z + std::abs(spawnDropOvershoot), spawnDropDuration).SetEase(spawnDropEase));
    if (spawnRotateAmount != 0) {
        const Vector3 spun(spawnRotateAmount, spawnRotateAmount, 0);
        // Joined to the fall just appended, so the spin starts together with it and not after it.
        // Its duration is its own, and if longer than the fall it delays the settling.
        drop.Join(Tweens::LocalRotate(die, spun, spawnRotateDuration, Turn::Full).SetEase(Ease::OutCubic));
    }
    drop.Append(spawnDropSettleDuration > 0
                    ? Tweens::LocalMoveZ(die, rest.z, spawnDropSettleDuration).SetEase(spawnDropSettleEase)
                    : Tweens::LocalMoveZ(die, rest.z, INSTANT_SETTLE_TIME).SetEase(Ease::Linear));
    // Runs on unscaled time, as does the wait below, so the show goes on even if game time stands
    // still during the choice.
    co_await drop.Unscaled();

    // Puts the die exactly on its rest, so that no rounding from the tweens is left in its
    // position.
    die.SetLocalPosition(rest);
    dice->Celebrate();
    co_await UnscaledSeconds(PRESENT_TIME);
    dice->HighLight(false);
}

// Without a slot to play the claim out, it is done at once.
HeroSlot* HeroSlotController::SlotForClaim(int heroId) const
{
    HeroSlot* slot = FindSlot(heroId);
    if (slot == nullptr) {
        UpgradeClaimAllSyncController::DoneClaim();
    }
    return slot;
}

void HeroSlotController::OnSideUpgrade(int heroId, const std::vector<PlusSideValue>& values) const
{
    // A null slot means that the claim has already been closed, and nothing more is to be done
    // here.
    if (HeroSlot* slot = SlotForClaim(heroId)) {
        slot->dice->IncreaseSideCount(values);
    }
}

void HeroSlotController::OnCooldownUpgrade(int heroId, float percent) const
{
    if (HeroSlot* slot = SlotForClaim(heroId)) {
        // Changes the length of later countdowns; the one that is running keeps its remaining
        // time.
        slot->ReduceCooldown(percent);
        slot->dice->HighlightDice(Dice::FACE_UP);
    }
}

void HeroSlotController::OnAddSpecial(const SpecialSkillSignal& special) const
{
    if (HeroSlot* slot = SlotForClaim(special.heroId)) {
        // The slot was found by its hero, so the hero is there to take the skill.
        slot->hero->AddSpecial(special.skillId, special.level);
        slot->dice->HighlightDice(Dice::FACE_UP);
    }
}

void HeroSlotController::OnEndBattle()
{
    for (const Handle<HeroSlot>& slot : heroSlots) {
        // Also sends the heroes back to the pool, along with the skills they won; a later
        // placement starts them without any.
        slot->ClearHero();
    }
    _selectedHero.clear();
}

} // namespace Games::Scripts::Core::Battle
