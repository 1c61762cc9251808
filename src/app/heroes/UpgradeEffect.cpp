/*
 * Builds a one-time burst from two particle effects on one object, a single ring that swells and
 * fades and a spray of stars around it. It also registers the burst as a template that switches
 * itself off at the end.
 */
#include "app/heroes/UpgradeEffect.h"

#include "app/battlefield/FieldOrder.h"
#include "app/kit/Palette.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/scene/ObjectTemplate.h"

namespace Games::Scripts::App {

ParticleEffect& AddUpgradeBurst(SceneObject& object, int sortingOrder)
{
    // Both effects go through here, so they share one sorting order and one clock.
    const auto add = [&](ParticleSettings settings) -> ParticleEffect& {
        settings.sortingOrder = sortingOrder;
        settings.clock = Clock::Unscaled;
        return object.Add<ParticleEffect>(std::move(settings));
    };

    // One particle: it grows from 0.3 × 3.2 = 0.96 to 3.2 units, stays opaque for the first 30% of
    // its 0.4 seconds, or 0.12 seconds, and then fades.
    ParticleEffect& ring = add({.sprites = {Sprite("field/ring")},
                                .colors = {Kit::Palette::GOLD.light},
                                .burst = 1,
                                .lifetime = 0.4F,
                                .size = 3.2F,
                                .sizeOverLife = Curve::Ramp(0.3F, 1, Ease::OutCubic),
                                .alphaOverLife = {{0.3F, 1}, {1, 0}}});
    add({.sprites = {Sprite("field/star"), Sprite("field/sparkle")},
         .burst = 14,
         .shape = EmitterShape::Ring(0.6F),
         .lifetime = {0.35F, 0.5F},
         .speed = {3.5F, 6.5F},
         .drag = 5,
         .size = {0.28F, 0.48F},
         .rotation = {0, 360},
         .spin = {-240, 240},
         .sizeOverLife = {{0.5F, 1}, {1, 0.3F}}});
    return ring;
}

void RegisterUpgradeEffect()
{
    ObjectTemplate::Register("effect/upgrade", [](SceneObject& root) {
        AddUpgradeBurst(root, FieldOrder::EFFECTS).deactivatesWhenDone = true;
    });
}

} // namespace Games::Scripts::App
