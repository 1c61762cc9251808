/*
 * Assembles the chest, its score bar with milestones and the burst for its opening, and wires them
 * into one ChestProgress. The meter's box stands on the given spot and holds rays, chest and bar.
 * The burst is placed on the same spot but under the parent, and starts inactive.
 */
#include "app/rewards/ChestMeter.h"

#include "app/kit/Kit.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;

constexpr Vector2 CHEST_SIZE{442, 408};
// Measured from middle to middle. The chest reaches 204 down and the bar begins at 310 - 34 = 276,
// which leaves a gap of 72.
constexpr float BAR_DROP = 310;
constexpr Vector2 BAR_SIZE{800, 68};

void AddScoreBar(UI::ChestProgress& meter)
{
    const Bar bar = AddBar(meter, "Bar", AtCenter({0, -BAR_DROP}, BAR_SIZE), Palette::GREEN.base);
    // The trough is the parent of the percent label, so hiding this object hides the label too.
    meter.progressContent = bar.trough.Object();
    meter.fillImage = bar.fill;
    meter.textProgress = AddLabel(bar.trough, "Percent", AtCenter({0, -122}, {400, 130}), {}, Text::DISPLAY);

    for (std::size_t i = 0; i < UI::ChestProgress::MARKER_COUNT; ++i) {
        // The percentage becomes an anchor within the fill: 50 gives 0.5, the middle, whatever the
        // width of the bar. The points are added in marker order, so a point's index is that of
        // its marker.
        const float percent = UI::ChestProgress::PercentOfMarker(i);
        meter.progressPoint.emplace_back(
            AddImage(bar.fill, "Milestone", At({percent / 100, 0.5F}, {}, {96, 96}), "milestone"));
    }
    meter.milestonePointRise = 70;
}

ParticleEffect& AddBurst(Parent parent, Spot spot)
{
    SceneObject& burst = AddBox(parent, "ChestBurst", spot).Object();
    // Switched off before the effects are added, and each effect is also told not to play on being
    // enabled. Activating the object alone therefore starts neither of them.
    burst.SetActive(false);

    auto& flash = burst.Add<ParticleEffect>(ParticleSettings{
        .sprites = {MenuSprite("glow")},
        .colors = {Palette::GOLD.light},
        .burst = 1,
        .lifetime = 0.45F,
        .size = 1100,
        .sizeOverLife = Curve::Ramp(0.4F, 1, Ease::OutCubic),
        .alphaOverLife = Curve::Ramp(1, 0),
        .clock = Clock::Unscaled,
    });
    flash.playsWhenEnabled = false;

    auto& stars = burst.Add<ParticleEffect>(ParticleSettings{
        .sprites = {MenuSprite("sparkle")},
        .colors = {Colors::WHITE, Palette::GOLD.light, Palette::GOLD.base},
        .burst = 36,
        .shape = EmitterShape::Disc(120),
        .lifetime = {0.5F, 0.9F},
        .speed = {700, 2200},
        .drag = 4,
        .gravity = {0, -900},
        .size = {44, 104},
        .spin = {-200, 200},
        .sizeOverLife = Curve::Ramp(1, 0.2F, Ease::InQuad),
        .clock = Clock::Unscaled,
    });
    stars.playsWhenEnabled = false;
    // Only the flash is returned. The stars are a second effect on the same object and are reached
    // through it.
    return flash;
}

} // namespace

UI::ChestProgress& AddChestMeter(Parent parent, Spot spot)
{
    auto& meter = AddBox(parent, "ChestProgress", spot).Add<UI::ChestProgress>();
    AddRays(meter, Sized(860, 860), Palette::VIOLET.light.WithAlpha(0.6F));

    // The meter places the chest, so it is the holder that floats.
    LayoutRect& holder = AddBox(meter, "Holder");
    MakeBob(holder, 14, 1.4F);
    meter.chestImage = AddImage(holder, "Chest", AtCenter({}, CHEST_SIZE), "chest-0");
    meter.whiteSprite = MenuSprite("chest-flash");
    meter.chestSprites = {MenuSprite("chest-0"), MenuSprite("chest-1"), MenuSprite("chest-2"), MenuSprite("chest-3")};

    AddScoreBar(meter);
    meter.openChestVFX = AddBurst(parent, spot);
    return meter;
}

} // namespace Games::Scripts::App
