// The parts from which a shot's template is put together.
#pragma once

#include "app/shots/ImpactEffects.h"
#include "battle/projectiles/BezierProjectile.h"

namespace Games::Scripts::App {

// What a shot leaves in the air behind it, besides its trail.
enum class Wake { None, Smoke, Embers, Glitter, Snow };

struct ShotKind {
    // The template is "shot/<name>".
    std::string_view name;
    // The picture is "field/shot-<picture>"; by default that of its name.
    std::string_view picture;
    // Of its trail and its impact.
    Kit::Palette::Hue hue{Colors::WHITE, Colors::WHITE, Colors::WHITE};

    // A straight shot tests for a hit once a frame. Up to 22 units a second, none steps over the smallest enemy at 20
    // frames a second.
    float speed = 0;
    // In the units of the field. A straight shot that misses holds its reserved damage until it has flown this far.
    float range = 13;
    // Above 0 for an arc, which needs a kind of projectile that flies one.
    float arcHeight = 0;

    Impact impact = Impact::Strike;
    // Of the impact, and for an area shot of the damage too.
    float radius = 0.4F;
    // Above 0 for an area shot: the share of the damage that the bystanders take.
    float splash = 0;
    AudioType audioHit = AudioType::None;

    float trailWidth = 0.22F;
    Wake wake = Wake::None;
    // In degrees a second. Without one the picture points the way it flies.
    std::optional<float> spin;
};

ObjectTemplate ShotTemplate(std::string_view name);
ObjectTemplate ImpactTemplate(std::string_view shotName);

void RegisterImpact(const ShotKind& kind);
// Gives the projectile its figures and its look.
void BuildShot(Core::Battle::BaseProjectile& projectile, const ShotKind& kind);

// Registers the shot and its impact. `finish` adds what only this shot has.
template <class Projectile>
void RegisterShot(const ShotKind& kind, void (*finish)(Projectile&) = nullptr)
{
    RegisterImpact(kind);
    ObjectTemplate::Register(ShotTemplate(kind.name).Name(), [kind, finish](SceneObject& root) {
        auto& projectile = root.Add<Projectile>();
        BuildShot(projectile, kind);
        if (finish != nullptr) {
            finish(projectile);
        }
    });
}

} // namespace Games::Scripts::App
