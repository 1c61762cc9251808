/*
 * Registers what the special skills need: their classes, the shots they send out, their damage
 * zones and the lightning bolt. Each of these is known by a string from here on, so a rename has
 * to be matched wherever that string is looked up, which the compiler does not check. Shots go
 * through RegisterShot, which adds an impact to each; zones and lightning hand their own builder
 * functions to ObjectTemplate. A zone's builder ties its animation to the events of the damage
 * zone on the same root.
 */
#include "app/shots/Skills.h"

#include "app/battlefield/FieldOrder.h"
#include "app/battlefield/FieldParts.h"
#include "app/shots/ShotKit.h"
#include "app/sound/WeaponSound.h"
#include "battle/projectiles/ArcBezierProjectile.h"
#include "battle/projectiles/PlayerProjectile.h"
#include "battle/skills/AreaDamageZone.h"
#include "battle/skills/SOBounceSkill.h"
#include "battle/skills/SOChainSkill.h"
#include "battle/skills/SOLightingSkill.h"
#include "battle/skills/SOScaleSkill.h"
#include "battle/skills/SOSpawnAreaSkill.h"
#include "battle/skills/SOSplitSkill.h"
#include "battle/skills/SOStatusEffectSkill.h"
#include "data/upgrades/SkillKinds.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/effects/LightningLine.h"
#include "engine/effects/ParticleEffect.h"

namespace Games::Scripts::App {

using namespace Core::Battle;
using namespace Kit::Palette;

namespace {

void RegisterKinds()
{
    using SOData::SkillKinds::Register;
    // The key is a string of its own, not derived from the class, so the two can be renamed apart
    // as long as whatever names the kind follows.
    Register<SOBounceSkill>("Bounce");
    Register<SOChainSkill>("Chain");
    Register<SOLightingSkill>("Lighting");
    Register<SOScaleSkill>("Scale");
    Register<SOSpawnAreaSkill>("SpawnArea");
    Register<SOSplitSkill>("Split");
    Register<SOStatusEffectSkill>("StatusEffect");
}

// Bounces and chains set out from inside an enemy, where a straight shot would hit that same one again.
void RegisterHoppingShots()
{
    // The picture is borrowed while the name stays its own: the template is "shot/ricochet" and
    // the sprite is "field/shot-bow".
    RegisterShot<BezierProjectile>(
        {.name = "ricochet", .picture = "bow", .hue = GREEN, .speed = 11, .arcHeight = 1.5F, .trailWidth = 0.22F});
    // Almost flat, but the arc must stay above 0, or this would count as a straight shot and meet
    // the enemy it sets out from.
    RegisterShot<BezierProjectile>({.name = "trick-shot",
                                    .picture = "pistol",
                                    .hue = GOLD,
                                    .speed = 14,
                                    .arcHeight = 0.3F,
                                    .radius = 0.35F,
                                    .trailWidth = 0.26F});
    // With a splash above 0 the radius of 1 serves the damage as well as the explosion: a hit for
    // 40 gives bystanders 20.
    RegisterShot<BezierProjectile>({.name = "bouncing-bomb",
                                    .picture = "bomblet",
                                    .speed = 5,
                                    .arcHeight = 5,
                                    .impact = Impact::Explosion,
                                    .radius = 1,
                                    .splash = 0.5F,
                                    .audioHit = WeaponSound::BLAST,
                                    .spin = -600});

    // A spin of 0 is not the same as none: the optional then holds a value, so the picture neither
    // turns nor points the way it flies.
    RegisterShot<ArcBezierProjectile>({.name = "arcane-echo",
                                       .picture = "mote",
                                       .hue = PINK,
                                       .speed = 7,
                                       .arcHeight = 1,
                                       .impact = Impact::Glint,
                                       .trailWidth = 0.24F,
                                       .spin = 0});
    // It shows an explosion, but splash stays 0, so the radius of 0.6 sizes the effect and spreads
    // no damage.
    RegisterShot<BezierProjectile>({.name = "cluster-bomb",
                                    .picture = "bomblet",
                                    .hue = ORANGE,
                                    .speed = 6,
                                    .arcHeight = 3.5F,
                                    .impact = Impact::Explosion,
                                    .radius = 0.6F,
                                    .audioHit = WeaponSound::BLAST,
                                    .spin = 720});
    RegisterShot<BezierProjectile>({.name = "hailstones",
                                    .picture = "hailstone",
                                    .hue = ICE,
                                    .speed = 6,
                                    .arcHeight = 5,
                                    .impact = Impact::Glint,
                                    .spin = 400});
}

void RegisterSplinters()
{
    // The ranges here are short so that a miss soon gives back its reserved damage: 5 units at 13
    // a second take about 0.38 seconds, where the default range of 13 would take a full second.
    RegisterShot<ArcherArrow>(
        {.name = "split-shot", .picture = "dart", .hue = GREEN, .speed = 13, .range = 5, .radius = 0.3F});
    RegisterShot<PlayerProjectile>({.name = "shrapnel", .hue = ORANGE, .speed = 11, .range = 3.5F, .radius = 0.3F});
    RegisterShot<PlayerProjectile>(
        {.name = "buckshot", .picture = "pellet", .hue = GOLD, .speed = 16, .range = 4, .radius = 0.25F});
    RegisterShot<PlayerProjectile>(
        {.name = "shatter", .picture = "splinter", .hue = ICE, .speed = 12, .range = 4, .impact = Impact::Glint});
}

// The name serves twice, for the template "zone/<name>" and for the picture "field/zone-<name>".
// The views do not own their text, so they need strings that outlast the registered builder, as
// literals do.
struct ZoneKind {
    std::string_view name;
    // What rises from it.
    std::string_view mote;
    // Of a full turn; 0 for a picture that has an upright.
    float turnTime = 0;
};

// Its states move one object each, so that they play side by side.
AnimationStateMachine& AddLayer(SceneObject& parent, std::string name)
{
    return parent.AddChild(std::move(name)).Add<AnimationStateMachine>();
}

// Drawn for a radius of 1.
void BuildZone(SceneObject& root, const ZoneKind& kind)
{
    auto& zone = root.Add<AreaDamageZone>();
    // Set before the states are made, because the keyframes of "Fade" read it once. Changing it
    // afterwards would leave the animation at the old length.
    zone.fadeOutTime = 0.25F;

    // Each layer is the parent of the next, with the disc innermost, so their motions multiply
    // instead of overwriting each other: a tick at 1.06 during a fade at 0.8 shows the disc at
    // about 0.85.
    AnimationStateMachine& life = AddLayer(root, "Life");
    AnimationStateMachine& beat = AddLayer(life.Object(), "Beat");
    AnimationStateMachine& turn = AddLayer(beat.Object(), "Turn");
    SpriteRenderer& disc = AddPicture(turn.Object(), std::string("field/zone-").append(kind.name), FieldOrder::ZONES);

    life.defaultState = "Appear";
    life.AddState("Appear").Scale(life.Object(), {{0, 0.3F}, {0.2F, 1, Ease::OutBack}});
    life.AddState("Fade")
        .Scale(life.Object(), {{0, 1}, {zone.fadeOutTime, 0.8F, Ease::InQuad}})
        .Alpha(disc, {{0, 1}, {zone.fadeOutTime, 0}});
    zone.OnFadeOut.AddListener(&life, [&life] { life.Play("Fade"); });

    // This layer has no default state, so the pulse waits for a tick. It starts and ends at a
    // scale of 1 and leaves nothing behind.
    beat.AddState("Tick").Scale(beat.Object(), {{0, 1}, {0.06F, 1.06F}, {0.25F, 1, Ease::OutQuad}});
    zone.OnTick.AddListener(&beat, [&beat] { beat.Play("Tick"); });

    // At 0 both keys would fall on the same moment, so such a zone gets no state and its layer
    // stays still. A time of 6 turns the picture by 60 degrees a second.
    if (kind.turnTime > 0) {
        turn.defaultState = "Turn";
        turn.AddState("Turn", Playback::Loop).Rotation(turn.Object(), {{0, 0}, {kind.turnTime, -360}});
    }

    // On the root, beside the layers and not under them, so that neither the fade nor the pulse
    // scales the particles.
    auto& motes = root.Add<ParticleEffect>(ParticleSettings{.sprites = {Sprite(kind.mote)},
                                                            .sortingOrder = FieldOrder::STATUS_MARKS,
                                                            .burst = 3,
                                                            .shape = EmitterShape::Box({1.3F, 1.2F}),
                                                            .lifetime = {0.4F, 0.6F},
                                                            .direction = {70, 110},
                                                            .speed = {0.6F, 1},
                                                            .size = {0.16F, 0.24F},
                                                            .spin = {-150, 150}});
    // Otherwise a burst would also go off when the zone is enabled, before its first tick.
    motes.playsWhenEnabled = false;
    zone.OnTick.AddListener(&motes, [&motes] { motes.Play(); });
}

void RegisterZones()
{
    for (const ZoneKind& kind : {ZoneKind{"brambles", "field/leaf"}, ZoneKind{"rune-circle", "field/sparkle", 6},
                                 ZoneKind{"wildfire", "field/ember"}, ZoneKind{"blizzard", "field/snowflake", 2.5F}}) {
        // The builder takes a copy of the kind, since the list ends with the loop and a reference
        // into it would dangle.
        ObjectTemplate::Register(std::string("zone/").append(kind.name),
                                 [kind](SceneObject& root) { BuildZone(root, kind); });
    }
}

void BuildLightning(SceneObject& root)
{
    auto& bolt = root.Add<LightningLine>();
    bolt.sortingOrder = FieldOrder::LIGHTNING;
    // A single colour, so only the base of the hue is used, where a shot takes the whole hue.
    bolt.color = VIOLET.base;
    bolt.width = 0.22F;
    bolt.coreWidth = 0.09F;
}

} // namespace

void RegisterSkills()
{
    RegisterKinds();
    RegisterHoppingShots();
    RegisterSplinters();
    RegisterZones();
    ObjectTemplate::Register("effect/lightning", BuildLightning);
}

} // namespace Games::Scripts::App
