/*
 * Registers the shots of the heroes' weapons and of the ranged enemies, grouped by who fires them.
 * Each row of figures goes to RegisterShot, which registers the impact and a builder for the
 * template. That builder adds the projectile class, applies the row through BuildShot and runs the
 * finish function last, if there is one. A finish function can therefore rely on the picture and
 * figures being there, and what it sets has the last word.
 */
#include "app/shots/WeaponShots.h"

#include "app/battlefield/FieldOrder.h"
#include "app/battlefield/FieldParts.h"
#include "app/shots/ShotKit.h"
#include "app/sound/WeaponSound.h"
#include "battle/projectiles/ArcherSpecial.h"
#include "battle/projectiles/BezierTrap.h"
#include "battle/projectiles/EnemyProjectile.h"
#include "battle/projectiles/FreezePlayerProjectile.h"
#include "battle/projectiles/ShotFigure.h"
#include "engine/animation/AnimationStateMachine.h"

namespace Games::Scripts::App {

using namespace Core::Battle;
using namespace Kit::Palette;

namespace {

// Needs a shot that already has its figure and, somewhere under the figure's picture, a sprite
// renderer. That holds in a finish function, which runs after BuildShot. The search takes in
// inactive objects, so it does not matter whether the picture is switched on yet.
SpriteRenderer& PictureOf(const BaseProjectile& shot)
{
    return *shot.Object().Get<ShotFigure>().picture->FindInChildren<SpriteRenderer>(Search::IncludeInactive);
}

void FinishVolley(ArcherSpecial& volley)
{
    volley.splitSearchRadius = 7;
    // The name has to match the "volley-piece" row in RegisterArcherShots; the two are tied by
    // this string alone.
    volley.arcBezierProjectilePrefab = ShotTemplate("volley-piece");
    // Read from the volley's own data after BuildShot, so the split shows the same effect as a
    // hit.
    volley.splitVfx = volley.data.hitFx;
}

void RegisterArcherShots()
{
    RegisterShot<ArcherArrow>({.name = "bow", .speed = 16});
    RegisterShot<ArcherArrow>({.name = "crossbow", .hue = RED, .speed = 21, .radius = 0.65F, .trailWidth = 0.36F});
    // Without splash the radius of 0.8 is that of the glint alone; the damage is spread by the
    // pieces instead.
    RegisterShot<ArcherSpecial>({.name = "volley",
                                 .hue = GREEN,
                                 .speed = 9,
                                 .arcHeight = 6,
                                 .impact = Impact::Glint,
                                 .radius = 0.8F,
                                 .trailWidth = 0.4F},
                                FinishVolley);
    RegisterShot<ArcBezierProjectile>(
        {.name = "volley-piece", .picture = "dart", .hue = GREEN, .speed = 12, .arcHeight = 1, .trailWidth = 0.24F});
}

void RegisterMageShots()
{
    RegisterShot<ArcBezierProjectile>({.name = "spark",
                                       .hue = VIOLET,
                                       .speed = 10,
                                       .arcHeight = 1.5F,
                                       .impact = Impact::Glint,
                                       .radius = 0.6F,
                                       .trailWidth = 0.36F,
                                       .spin = 540});
    // It has no arc, so it flies straight, and on a miss it holds its reserved damage for the
    // default range: 13 units at 12 a second, about 1.1 seconds. On a hit for 50, bystanders
    // within 1.5 units take 30.
    RegisterShot<PlayerProjectile>({.name = "fireball",
                                    .hue = ORANGE,
                                    .speed = 12,
                                    .impact = Impact::Explosion,
                                    .radius = 1.5F,
                                    .splash = 0.6F,
                                    .audioHit = WeaponSound::BLAST,
                                    .trailWidth = 0.55F,
                                    .wake = Wake::Embers});
    // The high arc and low speed go together with the widest blast in this table, a radius of 2.2
    // in which bystanders take 0.7 of the damage.
    RegisterShot<BezierProjectile>({.name = "comet",
                                    .hue = VIOLET,
                                    .speed = 6.5F,
                                    .arcHeight = 10,
                                    .impact = Impact::Nova,
                                    .radius = 2.2F,
                                    .splash = 0.7F,
                                    .audioHit = WeaponSound::BLAST,
                                    .trailWidth = 0.75F,
                                    .wake = Wake::Glitter});
}

void FinishMine(BezierTrap& mine)
{
    // Near enough that an enemy who has stopped at the wall, or to shoot, still sets it off.
    mine.distanceAhead = 1.1F;
    // Much smaller than the row's radius of 1.7, which is that of the blast: an enemy has to come
    // close to set the mine off, and others further out are caught as well.
    mine.data.radiusCollided = 0.7F;
    mine.data.lifeTime = 7;

    SpriteRenderer& picture = PictureOf(mine);
    // Puts the mine in the same layer as the enemies, where sorting by Y settles which of them
    // covers the other.
    picture.sortingOrder = FieldOrder::ENEMIES;
    picture.sortsByY = true;
    // The throb sits on the picture's object, so the projectile's own object keeps its scale. As
    // the default state it needs no call to start.
    auto& throb = picture.Object().Add<AnimationStateMachine>();
    throb.defaultState = "Armed";
    throb.AddState("Armed", Playback::Loop)
        .Stretch(picture.Object(), Keyframes<Vector2>::Swing({1.2F, 1.05F}, {1.05F, 1.25F}, 0.4F));
}

void RegisterBomberShots()
{
    RegisterShot<BezierProjectile>({.name = "bomb",
                                    .speed = 8,
                                    .arcHeight = 6,
                                    .impact = Impact::Explosion,
                                    .radius = 1.2F,
                                    .splash = 0.5F,
                                    .audioHit = WeaponSound::BLAST,
                                    .spin = -480});
    // The spin of 0 keeps the picture upright, in flight and where it then lies; without a value
    // it would point along its path.
    RegisterShot<BezierTrap>({.name = "mine",
                              .speed = 10,
                              .arcHeight = 4,
                              .impact = Impact::Explosion,
                              .radius = 1.7F,
                              .splash = 0.8F,
                              .audioHit = WeaponSound::BLAST,
                              .spin = 0},
                             FinishMine);
    // The one bomber shot without an arc, so the speed limit for straight shots applies: at 14
    // units a second it moves 0.7 units a frame at 20 frames a second.
    RegisterShot<PlayerProjectile>({.name = "rocket",
                                    .hue = GOLD,
                                    .speed = 14,
                                    .impact = Impact::Explosion,
                                    .radius = 1.8F,
                                    .splash = 0.6F,
                                    .audioHit = WeaponSound::BLAST,
                                    .trailWidth = 0.3F,
                                    .wake = Wake::Smoke});
}

// Both bullets are pictures on one projectile, so the pair flies and hits as a single shot.
void AddSecondBullet(PlayerProjectile& shot)
{
    constexpr float HALF_GAP = 0.17F;
    SceneObject& first = PictureOf(shot).Object();
    first.SetLocalPosition({0.1F, HALF_GAP, 0});
    // Added beside the first picture, not under it, so that the offset counts from their common
    // parent. Under the first, the two offsets would cancel out, 0.1 against -0.1 and 0.17 against
    // -0.17, and the bullets would cover each other.
    AddPicture(*first.Parent(), "field/shot-twin-guns", FieldOrder::SHOTS, {-0.1F, -HALF_GAP});
}

void RegisterGunslingerShots()
{
    // Right at the limit that ShotKind gives for straight shots: 22 units a second are 1.1 units a
    // frame at 20 frames a second. Anything faster could step over the smallest enemy.
    RegisterShot<PlayerProjectile>({.name = "pistol", .hue = ORANGE, .speed = 22, .radius = 0.35F});
    // The weapon fires without a sound, so the bang comes with the hit.
    RegisterShot<PlayerProjectile>(
        {.name = "twin-guns", .speed = 20, .radius = 0.55F, .audioHit = WeaponSound::GUN, .trailWidth = 0.55F},
        AddSecondBullet);
    // One projectile, not a spray of them: the radius of 1.7 and the splash of 0.6 do the
    // spreading.
    RegisterShot<PlayerProjectile>({.name = "blunderbuss",
                                    .speed = 15,
                                    .impact = Impact::Dust,
                                    .radius = 1.7F,
                                    .splash = 0.6F,
                                    .audioHit = WeaponSound::BLAST,
                                    .trailWidth = 0.55F});
}

void FinishSnowball(FreezeArcProjectile& snowball)
{
    snowball.arcWidthRatio = 0.12F;
    // A status effect and not a shot, so the template is named in full instead of through
    // ShotTemplate, which is for "shot/<name>".
    snowball.effect = ObjectTemplate("status/freeze");
}

void FinishFrostOrb(FreezePlayerProjectile& orb)
{
    // Set here because ShotKind has no such field. The row's radius of 1.1 is that of the impact
    // alone, since the orb has no splash.
    orb.data.radiusCollided = 0.55F;
    orb.FreezeEffect = ObjectTemplate("status/long-freeze");
}

void RegisterWitchShots()
{
    RegisterShot<PlayerProjectile>(
        {.name = "shard", .hue = ICE, .speed = 15, .impact = Impact::Glint, .radius = 0.55F, .trailWidth = 0.26F});
    RegisterShot<FreezeArcProjectile>({.name = "snowball",
                                       .hue = ICE,
                                       .speed = 8,
                                       .arcHeight = 4,
                                       .impact = Impact::Frost,
                                       .radius = 1.3F,
                                       .splash = 0.5F,
                                       .audioHit = WeaponSound::MAGIC,
                                       .trailWidth = 0.4F,
                                       .spin = 360},
                                      FinishSnowball);
    RegisterShot<FreezePlayerProjectile>({.name = "frost-orb",
                                          .hue = BLUE,
                                          .speed = 9,
                                          .impact = Impact::Glint,
                                          .radius = 1.1F,
                                          .audioHit = WeaponSound::MAGIC,
                                          .trailWidth = 0.5F,
                                          .wake = Wake::Snow,
                                          .spin = -240},
                                         FinishFrostOrb);
}

// Slow, since they have only a step or two to fly and should be seen.
void RegisterEnemyShots()
{
    RegisterShot<EnemyProjectile>({.name = "needle", .hue = PINK, .speed = 6, .radius = 0.3F});
    // At 4.5 units a second it takes about 0.22 seconds for each unit, against 0.17 for the
    // needle.
    RegisterShot<EnemyProjectile>({.name = "hex",
                                   .hue = GREEN,
                                   .speed = 4.5F,
                                   .impact = Impact::Glint,
                                   .radius = 0.9F,
                                   .trailWidth = 0.45F,
                                   .wake = Wake::Glitter});
}

} // namespace

// These rows share the "shot/<name>" names with the shots of the skills, so a new one needs a name
// that neither uses. Sharing a picture is fine, as "trick-shot" does with the pistol's.
void RegisterWeaponShots()
{
    RegisterArcherShots();
    RegisterMageShots();
    RegisterBomberShots();
    RegisterGunslingerShots();
    RegisterWitchShots();
    RegisterEnemyShots();
}

} // namespace Games::Scripts::App
