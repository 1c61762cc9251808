/*
 * Builds the castle templates, one for each theme, which differ only in their art. `BuildCastle`
 * puts a `BaseCastle` on the root and hands it the points, the health bar, the hit tint and the
 * corners that the helpers create under that same root. `AddRig` returns the walls alone, so a hit
 * tints them and leaves the flags and banners as they are.
 */
#include "app/battlefield/CastleTemplates.h"

#include "app/battlefield/FieldOrder.h"
#include "app/battlefield/FieldParts.h"
#include "app/heroes/HeroSlots.h"
#include "app/kit/Palette.h"
#include "battle/castle/BaseCastle.h"
#include "battle/castle/HealthCastle.h"
#include "battle/feedback/EntityFadingOnHit.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace Games::Scripts::App {

using namespace Core::Battle;

namespace {

// Both places are those on the right. Multiplied by (-1, 1) they give the left twin, so the flag
// at 3.8 has its partner at -3.8.
constexpr Vector2 FLAG_PLACE{3.8F, 2.85F};
constexpr Vector2 BANNER_PLACE{1.9F, -1.78F};
// A besieged castle is hit several times a second. A white flash would bleach it for good; a tint keeps its outlines.
constexpr Color HURT_TINT = Color::Hex(0xFFC4BC);

// Each piece of cloth has a period of its own, so that they never sway in step.
Clip& AddSway(SceneObject& cloth, float degrees, float period)
{
    auto& machine = cloth.Add<AnimationStateMachine>();
    machine.defaultState = "Idle";
    return machine.AddState("Idle", Playback::Loop).Rotation(cloth, Curve::Swing(-degrees, degrees, period));
}

// Gives the part that shows the hits.
SpriteRenderer& AddRig(SceneObject& root, const std::string& art)
{
    SpriteRenderer& walls = AddPicture(root, art, FieldOrder::CASTLE);
    for (const float side : {-1.0F, 1.0F}) {
        const Vector2 mirror{side, 1};
        // This gives 1.35 on the left and 1.65 on the right. The banners take twice that, 2.7 and
        // 3.3, so all four differ.
        const float period = 1.5F + 0.15F * side;
        SceneObject& flag = AddPicture(root, art + "-flag", FieldOrder::CASTLE + 1, FLAG_PLACE * mirror).Object();
        // The stretch joins the clip that already holds the sway. Its keys are shares of the same
        // period and end at the scale they began with, so the loop closes without a jump.
        AddSway(flag, 6, period)
            .Stretch(flag, {{0, {1, 1}},
                            {period * 0.3F, {0.8F, 1.06F}, Ease::InOutSine},
                            {period * 0.55F, {0.98F, 1}, Ease::InOutSine},
                            {period * 0.8F, {0.86F, 1.04F}, Ease::InOutSine},
                            {period, {1, 1}, Ease::InOutSine}});
        AddSway(AddPicture(root, art + "-banner", FieldOrder::CASTLE + 1, BANNER_PLACE * mirror).Object(), 5,
                period * 2);
    }
    return walls;
}

EntityFadingOnHit& AddHitTint(SceneObject& root, SpriteRenderer& walls)
{
    auto& tint = root.Add<EntityFadingOnHit>();
    tint.isUseSpriteRenderer = true;
    tint.spriteRenderer = walls;
    tint.HitColor = HURT_TINT;
    tint.HideColor = Colors::WHITE;
    return tint;
}

HealthCastle& AddHealthBar(SceneObject& root)
{
    // The walls' lower line is at -2, which puts the bar at -2.8.
    SceneObject& object = AddPoint(root, "HealthBar", {0, CASTLE_BORDER.min.y - 0.8F});
    // The canvas is laid out in its own larger units: at this scale its 320 x 44 become 3.2 x 0.44
    // on the field.
    object.SetLocalScale(0.01F);
    auto& bar = object.Add<HealthCastle>();
    bar._canvas = object.Add<Canvas>();
    bar._canvas->sortingOrder = FieldOrder::HEALTH_BARS;

    LayoutRect& frame = bar._canvas->Rectangle().SetSize({320, 44});
    frame.AddChild("Back").Stretch().Add<Image>(Sprite("field/health-back"));
    bar.fillImage =
        frame.AddChild("Fill").Stretch(Insets::All(6)).Add<Image>(Sprite("field/health-fill"), Kit::Palette::RED.base);
    bar.txtHealth = frame.AddChild("Amount").Stretch().Add<Label>("", 32);

    // The HUD shows the castle's health, and once is enough.
    object.SetActive(false);
    return bar;
}

void BuildCastle(SceneObject& root, const std::string& theme)
{
    auto& castle = root.Add<BaseCastle>();
    castle.posByBullets = AddPoint(root, "PosByBullets");
    castle.posByHits = AddPoint(root, "PosByHits");
    castle.healthCastleBar = AddHealthBar(root);
    castle.entityFadingOnHit = AddHitTint(root, AddRig(root, "field/castle-" + theme));
    AddSlotSockets(root);

    const auto& [min, max] = CASTLE_BORDER;
    // The corners go round the border from the lower left: (-3.7, -2), (3.7, -2), (3.7, 2), (-3.7,
    // 2). Neighbours in the list therefore span one wall, which a different order would break.
    for (const Vector2& corner : {min, Vector2(max.x, min.y), max, Vector2(min.x, max.y)}) {
        castle._borderPoints.emplace_back(AddPoint(root, "Corner", corner));
    }
}

} // namespace

void RegisterCastleTemplates()
{
    for (const std::string theme : {"meadow", "dunes", "gloom"}) {
        // The builder keeps its own copy of the theme, because it also runs after this loop has
        // ended.
        ObjectTemplate::Register("castle/" + theme, [theme](SceneObject& root) { BuildCastle(root, theme); });
    }
}

} // namespace Games::Scripts::App
