// One place for a hero on the castle, with its die. While the fight lasts it waits out its cooldown, rolls once an
// enemy is near, and fires the face that came up. The main scene owns it.
#pragma once

#include "engine/render/Material.h"
#include "engine/signal/Subscriptions.h"
#include "foundation/Prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Games::Scripts::SOData {
struct HeroDice;
}

namespace Games::Scripts::Core::Battle {

class Dice;
class Hero;
class SideData;

enum class SlotState { None, Cooldown, Shoot, Roll };

class HeroSlot final : public Component {
public:
    static constexpr float STARTING_COOLDOWN = 1.5F;

    void Init(const SOData::HeroDice& entry);
    void ClearHero();
    // By a fraction, from the next countdown on.
    void ReduceCooldown(float percent) { cooldown *= 1 - percent; }

    // Faces are numbered from 1.
    int GetDiceSideCount(int face) const;
    Sprite GetDiceSideIcon(int face) const;

    void OnRollDice();
    void Shoot(int face, SideData& sideData);
    void DoneShoot();
    void UpdateFill() const;

    SlotState State() const { return _state; }
    float CurrentCooldown() const { return _currentCooldown; }

    // 0 and empty while nobody stands here.
    int heroId = 0;
    Handle<Hero> hero;

    Handle<SpriteRenderer> heroSprite;
    Handle<Dice> dice;
    // These three show only while a hero stands here.
    Handle<SceneObject> BG;
    Handle<SceneObject> obstacle;
    Handle<SceneObject> cooldownGO;
    Handle<SpriteRenderer> coolDownSR;
    // That of `coolDownSR`, unless the builder gives another.
    MaterialRef fillMat;

    float shotInterval = 0.1F;
    float cooldown = STARTING_COOLDOWN;

private:
    void WhenEnabled() override;
    void WhenDisabled() override { _listening.RemoveAll(); }
    void Update() override;

    void OnStartFight() { _state = SlotState::Cooldown; }
    void OnEndFight();
    void ShowOccupied(bool isOccupied, Sprite portrait, Color diceColor) const;

    Routine RollWhenEnemyIsNear();
    Routine FireFace(Handle<SideData> side);

    Subscriptions _listening;
    SlotState _state = SlotState::Cooldown;
    float _currentCooldown = 0;
};

} // namespace Games::Scripts::Core::Battle
