/*
 * Draws the image's patches again in the light's colour, within a band whose centre is worked out
 * from the clock in each Draw. Play notes a start time and Stop clears it; no other progress is
 * kept between frames. Crossings alternate along HEADING and back, with a rest after each.
 */
#include "engine/canvas/ShineSweep.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Patch.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float STRENGTH = 0.55F;
// The way in which the band travels: to the right and a little down.
constexpr Vector2 HEADING{0.94F, -0.342F};

} // namespace

ShineSweep::ShineSweep()
{
    color.a = STRENGTH;
}

void ShineSweep::Play()
{
    _startTime = _startTime.value_or(Time::Now(Clock::Unscaled));
}

void ShineSweep::Draw(DrawList& list, float opacity)
{
    const Image* image = Object().Find<Image>();
    if (!_startTime || image == nullptr || duration <= 0) {
        return;
    }
    const float period = duration + rest;
    // Reduced as a double first, so that a large clock reading loses no precision as a float.
    const auto elapsed = static_cast<float>(std::fmod(Time::Now(Clock::Unscaled) - *_startTime, 2.0 * period));
    const float progress = std::fmod(elapsed, period) / duration;
    if (progress >= 1) {
        return;
    }
    const Rect rect = Rectangle().LocalRect();
    const float half = bandWidth / 2;
    // Half the rectangle's extent along HEADING plus half the band, so a crossing starts and ends
    // just outside: 200 by 100 with a band of 140 gives about 181.
    const float reach = (rect.Width() * std::abs(HEADING.x) + rect.Height() * std::abs(HEADING.y)) / 2 + half;
    const Vector2 center = rect.Center() + HEADING * reach * (2 * progress - 1) * (elapsed < period ? 1.0F : -1.0F);

    const Brush light{.sprite = image->sprite,
                      .color = Colors::WHITE.WithAlpha(color.a * image->Alpha() * opacity),
                      .overlay = color.WithAlpha(1)};
    const auto falloff = [&](Vector2 point) { return Clamp01(1 - std::abs(Dot(point - center, HEADING)) / half); };
    for (const Patch& patch : image->Patches(insets)) {
        // The halves meet on the centre line, so the falloff is linear within each.
        for (const Vector2& outward : {HEADING, -HEADING}) {
            patch.Keep(center, outward).Keep(center + outward * half, -outward).Draw(list, light, falloff);
        }
    }
}

} // namespace Engine
