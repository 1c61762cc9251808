#include "app/heroes/HeroSlots.h"

#include "app/battlefield/FieldOrder.h"
#include "app/battlefield/FieldParts.h"
#include "app/heroes/DieModel.h"
#include "app/kit/Palette.h"
#include "app/scenes/Stage.h"
#include "battle/dice/Dice.h"
#include "battle/experience/ExpController.h"
#include "battle/heroes/HeroSlot.h"
#include "battle/heroes/HeroSlotController.h"
#include "engine/render/SpriteRenderer.h"

namespace Games::Scripts::App {

using namespace Core::Battle;

namespace {

// From the middle outwards, so that a small party stands together.
constexpr std::array SLOT_XS{-0.8F, 0.8F, -2.4F, 2.4F};

// Up a slot, from its middle. The die shows higher than it stands, by its depth.
constexpr float DIE_Y = 0.48F;
constexpr float PORTRAIT_Y = -0.62F;
constexpr float BAR_Y = -1.24F;
constexpr float PORTRAIT_SIZE = 1.02F;

enum Order { SOCKET = FieldOrder::HEROES, BACK, SHADOW, PORTRAIT, BAR_BACK, BAR_FILL, DIE };

HeroSlot& AddSlot(SceneObject& row, float x)
{
    SceneObject& place = AddPoint(row, "Slot", {x, 0});
    auto& slot = place.Add<HeroSlot>();

    slot.BG = AddPicture(place, "field/slot", BACK).Object();
    SpriteRenderer& shadow = AddPicture(place, "field/shadow", SHADOW, {0, DIE_Y - 0.3F});
    shadow.size = {1.5F, 0.8F};
    slot.obstacle = shadow.Object();

    slot.heroSprite = AddPoint(place, "Portrait", {0, PORTRAIT_Y}).Add<SpriteRenderer>(Sprite(), PORTRAIT);
    slot.heroSprite->size = Vector2(PORTRAIT_SIZE);

    slot.cooldownGO = AddPicture(place, "field/cooldown-back", BAR_BACK, {0, BAR_Y}).Object();
    slot.coolDownSR = AddPicture(*slot.cooldownGO, "field/cooldown-fill", BAR_FILL);
    slot.coolDownSR->color = Kit::Palette::GOLD.base;

    // Dice that are shown off side by side overlap. The left one lies on top, which leaves both counts in view.
    const auto slotsToTheRight = std::ranges::count_if(SLOT_XS, [x](float other) { return other > x; });
    slot.dice = AddDie(place, {0, DIE_Y}, DIE + static_cast<int>(slotsToTheRight));

    for (SceneObject* part : {&*slot.BG, &*slot.obstacle, &*slot.cooldownGO, &slot.dice->Object()}) {
        part->SetActive(false);
    }
    return slot;
}

} // namespace

void AddHeroSlots(const Stage& stage)
{
    auto& slots = stage.AddManager<HeroSlotController>();
    // Whole turns, so that a new die lands upright.
    slots.spawnRotateAmount = 360;
    slots.spawnDropHeight = 16;
    for (const float x : SLOT_XS) {
        slots.heroSlots.emplace_back(AddSlot(slots.Object(), x));
    }
    stage.AddManager<ExpController>();
}

void AddSlotSockets(SceneObject& castle)
{
    for (const float x : SLOT_XS) {
        AddPicture(castle, "field/slot-socket", SOCKET, {x, 0});
    }
}

} // namespace Games::Scripts::App
