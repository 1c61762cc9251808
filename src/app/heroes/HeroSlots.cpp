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
constexpr float SOCKET_Y = 0.62F;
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

    slot.dice = AddDie(place, {0, DIE_Y}, DIE);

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
    const Color engraved = Kit::Palette::INK.WithAlpha(0.16F);
    for (const float x : SLOT_XS) {
        SceneObject& place = AddPoint(castle, "Socket", {x, 0});
        AddPicture(place, "field/slot", SOCKET).color.a = 0.5F;

        SpriteRenderer& dieMark = AddPicture(place, "menu/book-slot-mark", SOCKET, {0, SOCKET_Y});
        dieMark.size = Vector2(1);
        dieMark.color = engraved;
        SpriteRenderer& heroMark = AddPicture(place, "menu/white-circle", SOCKET, {0, PORTRAIT_Y});
        heroMark.size = Vector2(0.8F);
        heroMark.color = engraved;
    }
}

} // namespace Games::Scripts::App
