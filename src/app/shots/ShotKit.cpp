/*
 * Turns a `ShotKind` into the templates and parts of a shot. The weapon, the shot and its impact
 * find each other by name alone, through `ShotTemplate` and `ImpactTemplate`. `BuildShot` fills in
 * the projectile's data and then dresses its root with a trail, a picture and a wake, which are
 * sorted in that order from the back. An arc height above zero marks a lobbed shot and a splash
 * above zero an area shot, and the two are decided separately.
 */
#include "app/shots/ShotKit.h"

#include "app/battlefield/FieldOrder.h"
#include "app/battlefield/FieldParts.h"
#include "app/scenes/Stage.h"
#include "battle/projectiles/ShotFigure.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/effects/Trail.h"

namespace Games::Scripts::App {

using namespace Core::Battle;

namespace {

// Generous, because a straight shot does not lead a walking target.
constexpr float HIT_RADIUS = 0.35F;
// An area shot comes nearer, so that its blast lies among the enemies and not in front of them.
constexpr float AREA_HIT_RADIUS = 0.2F;
// In world units, whatever the speed of the shot.
constexpr float TRAIL_LENGTH = 2.4F;
constexpr float WAKE_PARTICLES_PER_UNIT = 2.5F;

// The lifetime is the length divided by the speed, so fast and slow shots draw equally long
// trails: at 12 units a second it is 0.2 seconds. The speed must not be zero.
void AddTrail(SceneObject& root, const ShotKind& kind)
{
    auto& trail = root.Add<Trail>();
    trail.sprite = Sprite("field/trail");
    trail.sortingOrder = FieldOrder::SHOTS - 2;
    trail.width = kind.trailWidth;
    trail.widthOverLife = Curve::Ramp(1, 0.45F);
    trail.lifetime = TRAIL_LENGTH / kind.speed;
    trail.colorOverLife = Keyframes<Color>::Ramp(Lerp(kind.hue.light, kind.hue.base, 0.5F), kind.hue.shade);
}

// The rate follows the speed, so that the particles lie equally dense along the path: at 12 units
// a second, 30 are made each second. The settings shared by all wakes are filled in first, and the
// switch adds the sprites and any exceptions.
void AddWake(SceneObject& picture, const ShotKind& kind)
{
    ParticleSettings wake{.sortingOrder = FieldOrder::SHOTS - 1,
                          .rate = WAKE_PARTICLES_PER_UNIT * kind.speed,
                          .duration = 1,
                          .loops = true,
                          .shape = EmitterShape::Disc(0.14F),
                          .lifetime = {0.18F, 0.3F},
                          .speed = {0.2F, 0.8F},
                          .size = {0.18F, 0.3F},
                          .spin = {-120, 120},
                          .sizeOverLife = Curve::Ramp(1, 0.3F)};
    switch (kind.wake) {
    // Leaves before the effect is added, so a shot without a wake carries no idle emitter.
    case Wake::None: return;
    case Wake::Smoke:
        wake.sprites = SmokeSprites();
        wake.size = {0.3F, 0.45F};
        break;
    case Wake::Embers: wake.sprites = {Sprite("field/ember")}; break;
    case Wake::Glitter:
        wake.sprites = {Sprite("field/sparkle")};
        wake.colors = {Colors::WHITE, kind.hue.light};
        break;
    case Wake::Snow: wake.sprites = {Sprite("field/snowflake")}; break;
    }
    picture.Add<ParticleEffect>(std::move(wake));
}

void AddFigure(SceneObject& root, const ShotKind& kind)
{
    auto& figure = root.Add<ShotFigure>();
    figure.depthShear = FIELD_DEPTH_SHEAR;
    figure.spin = kind.spin;
    figure.picture = root.AddChild("Figure");
    // A kind may borrow another picture. If it names none, its own name is used, so "bow" shows
    // "field/shot-bow".
    const std::string_view picture = kind.picture.empty() ? kind.name : kind.picture;
    AddPicture(*figure.picture, std::string("field/shot-").append(picture), FieldOrder::SHOTS);
    AddWake(*figure.picture, kind);

    // Only a lobbed shot gets a shadow, which marks the ground below it while the picture is in
    // the air.
    if (kind.arcHeight > 0) {
        SpriteRenderer& shadow = AddPicture(root, "field/shadow", FieldOrder::SHADOWS);
        shadow.size = Vector2(0.6F, 0.26F);
        figure.shadow = shadow.Object();
    }
}

} // namespace

ObjectTemplate ShotTemplate(std::string_view name)
{
    return ObjectTemplate(std::string("shot/").append(name));
}

ObjectTemplate ImpactTemplate(std::string_view shotName)
{
    return ObjectTemplate(std::string("impact/").append(shotName));
}

// The builder runs whenever the template is built, which may be long after this call, so it
// captures its own copy of the kind and not the reference.
void RegisterImpact(const ShotKind& kind)
{
    ObjectTemplate::Register(ImpactTemplate(kind.name).Name(),
                             [kind](SceneObject& root) { BuildImpact(root, kind.impact, kind.hue, kind.radius); });
}

// The root of a lobbed shot must already carry a `BezierProjectile`, as its arc height is set here
// and the component is not added.
void BuildShot(BaseProjectile& projectile, const ShotKind& kind)
{
    SceneObject& root = projectile.Object();
    ProjectileData& data = projectile.data;
    data.moveSpeed = kind.speed;
    data.hitFx = ImpactTemplate(kind.name);
    // This must be set before the two radii, which depend on it. A splash of 0.5 with a radius of
    // 1.5 gives a hit radius of 0.2 and an area of 1.5, while a splash of 0 gives 0.35 and no
    // area.
    data.aoe = kind.splash > 0;
    data.radiusCollided = data.aoe ? AREA_HIT_RADIUS : HIT_RADIUS;
    data.radiusAoeLimit = data.aoe ? kind.radius : 0;
    data.percentAoeDame = kind.splash;
    projectile.audioHit = kind.audioHit;

    if (kind.arcHeight > 0) {
        root.Get<BezierProjectile>().arcHeight = kind.arcHeight;
    } else {
        // A straight shot is limited by time, so its range is turned into seconds: 12 units at a
        // speed of 8 last 1.5 seconds.
        data.lifeTime = kind.range / kind.speed;
    }
    AddTrail(root, kind);
    AddFigure(root, kind);
}

} // namespace Games::Scripts::App
