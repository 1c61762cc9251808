/*
 * Builds the brief effects of the battlefield. Smoke, death and damage numbers become templates
 * under the keys in `FieldEffectKey`, while the revive effect is built straight into the parent it
 * is given and returned as its state machine. Death starts from the smoke builder and adds its own
 * particles to the same root. All sprites of the revive effect are driven by one clip, whose end
 * is `BattleController`'s revive duration.
 */
#include "app/battlefield/FieldEffects.h"

#include "app/battlefield/FieldOrder.h"
#include "app/battlefield/FieldParts.h"
#include "app/kit/Palette.h"
#include "battle/control/BattleController.h"
#include "battle/feedback/DamageTextTween.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/text/TextRenderer.h"

namespace Games::Scripts::App {

using namespace Core::Battle;

namespace {

constexpr Color GOLD = Kit::Palette::GOLD.base;
constexpr Color PALE_GOLD = Kit::Palette::GOLD.light;

void BuildSmoke(SceneObject& root)
{
    auto& puffs = root.Add<ParticleEffect>(
        ParticleSettings{.sprites = SmokeSprites(),
                         .sortingOrder = FieldOrder::EFFECTS,
                         .burst = 5,
                         .shape = EmitterShape::Ring(0.2F),
                         .lifetime = {0.35F, 0.5F},
                         .speed = {1.6F, 2.6F},
                         .drag = 5,
                         .gravity = {0, 1.5F},
                         .size = {0.45F, 0.7F},
                         .spin = {-60, 60},
                         .sizeOverLife = {{0, 0.5F}, {0.25F, 1, Ease::OutQuad}, {1, 0.1F, Ease::InQuad}},
                         .alphaOverLife = {{0.8F, 1}, {1, 0}}});
    puffs.deactivatesWhenDone = true;
}

void BuildDeath(SceneObject& root)
{
    // This comes first, and the delay is set straight after it: as long as the puffs are the only
    // `ParticleEffect` on the root, `Get` can find no other. Below the stars and the ghost it
    // would be unclear whose delay is meant.
    BuildSmoke(root);
    // The puff waits until the stricken face has been seen.
    root.Get<ParticleEffect>().settings.delay = 0.16F;
    // The stars leave in an upward fan and drop again. One shot straight up at speed 3 is stopped
    // by gravity after 3 / 12 = 0.25, and falls for the rest of its life of at least 0.35.
    root.Add<ParticleEffect>(ParticleSettings{.sprites = {Sprite("field/star")},
                                              .sortingOrder = FieldOrder::EFFECTS,
                                              .burst = 3,
                                              .lifetime = {0.35F, 0.5F},
                                              .direction = {30, 150},
                                              .speed = {3, 4.5F},
                                              .gravity = {0, -12},
                                              .size = {0.22F, 0.32F},
                                              .spin = {-300, 300}});
    // The ghost starts 0.12 after the puffs and is sorted one above them, so it rises out of the
    // smoke. It begins to fade at 0.4 of its life, which is 0.24 after it appears.
    root.Add<ParticleEffect>(ParticleSettings{.sprites = {Sprite("field/ghost")},
                                              .sortingOrder = FieldOrder::EFFECTS + 1,
                                              .burst = 1,
                                              .delay = 0.28F,
                                              .lifetime = 0.6F,
                                              .direction = {82, 98},
                                              .speed = 1.7F,
                                              .size = 0.55F,
                                              .sizeOverLife = {{0, 0.3F}, {0.3F, 1, Ease::OutBack}},
                                              .alphaOverLife = {{0.4F, 0.9F}, {1, 0}}});
}

// Small and brief, since a full field shows dozens at once.
void BuildDamageNumber(SceneObject& root)
{
    auto& number = root.Add<DamageTextTween>();
    // The template carries no amount, so the text starts empty.
    number.damageTextPrefab = root.Add<TextRenderer>("", 0.34F, FieldOrder::DAMAGE_NUMBERS);
    // A drop shadow would double the cost of drawing it.
    number.damageTextPrefab->outline.drop = 0;
    number.scaleFactor = 1.3F;
    number.moveDistance = 1.45F;
    number.moveDuration = 0.24F;
    number.waitDuration = 0.05F;
}

// Hangs both wings on the angel and writes their beat into the clip that moves it. The halo is
// given the same fade, so they appear and vanish together.
void AddWings(SceneObject& angel, Clip& clip, const Curve& fade)
{
    for (const float side : {-1.0F, 1.0F}) {
        SceneObject& shoulder = AddPoint(angel, "Shoulder", {0.12F * side, -0.5F});
        // The mirroring sits on the shoulder and not on the wing. The same rotation keys then turn
        // the two wings in opposite directions, and one curve makes them beat as a pair.
        shoulder.SetLocalScale({side, 1, 1});
        SpriteRenderer& wing = AddPicture(shoulder, "field/revive-wing", FieldOrder::EFFECTS + 2);
        clip.Alpha(wing, fade)
            .Rotation(
                wing.Object(),
                {{0, -55}, {0.25F, 14, Ease::OutQuad}, {0.5F, -18, Ease::InOutSine}, {0.8F, 18, Ease::InOutSine}});
    }
}

} // namespace

void RegisterFieldEffects()
{
    ObjectTemplate::Register(FieldEffectKey::SMOKE, BuildSmoke);
    ObjectTemplate::Register(FieldEffectKey::DEATH, BuildDeath);
    ObjectTemplate::Register(FieldEffectKey::DAMAGE_NUMBER, BuildDamageNumber);
}

AnimationStateMachine& AddReviveEffect(SceneObject& parent)
{
    constexpr float END = BattleController::ReviveEffectDuration;
    SceneObject& root = parent.AddChild("ReviveEffect");
    // Switched off before any part is added, so that none of them, the sparkles included, is
    // active while the field is being built.
    root.SetActive(false);
    auto& machine = root.Add<AnimationStateMachine>();
    machine.clock = Clock::Unscaled;
    // Every sprite below adds its curves to this one clip, so playing a single state moves them
    // all in step.
    Clip& clip = machine.AddState("Revive");

    SpriteRenderer& glow = AddPicture(root, "field/glow", FieldOrder::EFFECTS);
    glow.color = PALE_GOLD;
    glow.size = Vector2(14, 10);
    clip.Alpha(glow, {{0, 0}, {0.15F, 0.9F}, {END, 0}});

    SpriteRenderer& ring = AddPicture(root, "field/ring", FieldOrder::EFFECTS);
    ring.color = PALE_GOLD;
    // The ring is fully faded at 0.7, just when it stops growing, so it is not seen standing
    // still.
    clip.Scale(ring.Object(), {{0, 2}, {0.7F, 8, Ease::OutCubic}}).Alpha(ring, {{0.2F, 0.9F}, {0.7F, 0}});

    // The last two keys are counted back from the end, so fading out takes 0.22 whatever the
    // duration is. That duration must stay above 0.32, or the third key would come before the
    // second.
    const Curve fade{{0, 0}, {0.1F, 1}, {END - 0.22F, 1}, {END, 0}};
    SceneObject& angel = root.AddChild("Angel");
    // Scale and height are set on the angel and carry the halo and the wings along. The fade has
    // to be given to each sprite.
    clip.Alpha(AddPicture(angel, "field/revive-halo", FieldOrder::EFFECTS + 3, {0, 0.45F}), fade)
        .Scale(angel, {{0, 0.6F}, {0.35F, 1.7F, Ease::OutBack}})
        .PositionY(angel, {{0, 0.8F}, {END, 3.8F, Ease::OutQuad}});
    AddWings(angel, clip, fade);

    // A burst of 14 and then 50 a second for 0.45 make about 36 sparkles, the last of which are
    // gone by 0.45 + 0.55 = 1. They run on the same unscaled clock as the state machine, so slowed
    // or stopped game time cannot pull the two apart.
    root.Add<ParticleEffect>(ParticleSettings{.sprites = {Sprite("field/sparkle")},
                                              .colors = {Colors::WHITE, PALE_GOLD, GOLD},
                                              .sortingOrder = FieldOrder::EFFECTS + 1,
                                              .burst = 14,
                                              .rate = 50,
                                              .duration = 0.45F,
                                              .shape = EmitterShape::Box({8, 4.5F}),
                                              .lifetime = {0.35F, 0.55F},
                                              .direction = 90,
                                              .speed = {2, 4},
                                              .size = {0.35F, 0.8F},
                                              .sizeOverLife = {{0, 0}, {0.3F, 1}, {1, 0}},
                                              .clock = Clock::Unscaled});
    return machine;
}

} // namespace Games::Scripts::App
