// The row of slots on the castle. It offers the first hero of a battle, places each hero that is claimed, and applies
// the other cards to the slot of their hero. Every card that it receives is reported done exactly once, also one that
// it cannot apply. A manager of the main scene.
#pragma once

#include "data/upgrades/PlusSideValue.h"
#include "engine/tween/Ease.h"
#include "foundation/singletons/MonoSingleton.h"

#include <vector>

namespace Games::Scripts {
struct SpecialSkillSignal;
}

namespace Games::Scripts::SOData {
class SOHeroDiceData;
}

namespace Games::Scripts::Core::Battle {

class Dice;
class HeroSlot;

class HeroSlotController final : public MonoSingleton<HeroSlotController> {
public:
    bool HaveSlot() const { return _selectedHero.size() < heroSlots.size(); }
    // The ids of the heroes of this battle, in the order of their placing.
    const std::vector<int>& SelectedHero() const { return _selectedHero; }
    // Null for a hero who has none.
    HeroSlot* FindSlot(int heroId) const;

    void SpawnNewHero(int heroId);
    void PlaySpawnDiceDropAnim(HeroSlot& slot);
    void OnSideUpgrade(int heroId, const std::vector<PlusSideValue>& values) const;
    void OnCooldownUpgrade(int heroId, float percent) const;
    void OnAddSpecial(const SpecialSkillSignal& special) const;
    void OnEndBattle();

    // The game's own table, unless the builder gives another.
    Handle<SOData::SOHeroDiceData> soHeroDiceData;
    // In the order in which they are filled.
    std::vector<Handle<HeroSlot>> heroSlots;

    // A new die hovers above its slot, falls spinning a little past its place, and settles. Times are in real seconds.
    float spawnDropHeight = 10;
    float spawnHoverDelay = 0.18F;
    float spawnHoverBob = 0.35F;
    Ease spawnHoverEase = Ease::InOutSine;
    float spawnDropDuration = 0.45F;
    Ease spawnDropEase = Ease::InCubic;
    float spawnDropOvershoot = 0.35F;
    float spawnDropSettleDuration = 0.12F;
    Ease spawnDropSettleEase = Ease::OutQuad;
    float spawnRotateAmount = 180;
    float spawnRotateDuration = 0.45F;

private:
    void WhenStarted() override;

    HeroSlot* SlotForClaim(int heroId) const;
    Routine DropIn(Handle<Dice> dice) const;

    std::vector<int> _selectedHero;
};

} // namespace Games::Scripts::Core::Battle
