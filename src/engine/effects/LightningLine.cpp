/*
 * Builds a jagged line between two points and gives it new bends at intervals until its time is
 * up. Trigger reads the two ends once and notes the time, and Crackle fills _bends from them;
 * LateUpdate has it do so again while the strike lasts. Draw lays two ribbons along the same
 * bends, first the glow and then the core.
 */
#include "engine/effects/LightningLine.h"

#include "engine/core/Time.h"
#include "engine/effects/Decoration.h"
#include "engine/effects/Ribbon.h"
#include "engine/render/Brush.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float BEND_SPACING = 0.45F;
constexpr int MIN_STRETCHES = 3;
constexpr int MAX_STRETCHES = 40;
constexpr float CRACKLE_INTERVAL = 0.05F;
// The share of its duration over which a bolt fades out.
constexpr float FADE_SHARE = 0.4F;

Vector3 PointOf(const Handle<SceneObject>& object, Vector3 offset)
{
    return object ? object->Position() + offset : offset;
}

} // namespace

void LightningLine::Trigger()
{
    _start = PointOf(startObject, startOffset);
    _end = PointOf(endObject, endOffset);
    _strikeTime = Time::Now();
    Crackle();
}

bool LightningLine::IsStriking() const
{
    // The tolerance ends the bolt in the frame that reaches its duration, even if rounding leaves
    // the difference a hair short.
    return _strikeTime && Time::Now() - *_strikeTime < duration - Time::TOLERANCE;
}

void LightningLine::Draw(DrawList& list)
{
    if (!IsStriking()) {
        return;
    }
    const float left = 1 - static_cast<float>(Time::Now() - *_strikeTime) / duration;
    // With a duration of 0.2 the bolt keeps its full alpha for 0.12 seconds; at 0.16 a fifth is
    // left, which gives 0.2 / 0.4 = 0.5.
    const Color fade = Colors::WHITE.WithAlpha(Clamp01(left / FADE_SHARE));

    const auto drawLayer = [&](Brush brush, float layerWidth) {
        std::vector<RibbonPoint> points;
        for (const Vector3& bend : _bends) {
            // The points added so far give the index of this bend, so this runs from 0 at the
            // start to 1 at the end.
            const float along = static_cast<float>(points.size()) / static_cast<float>(_bends.size() - 1);
            points.push_back({bend, layerWidth, along, fade});
        }
        brush.blend = blend;
        DrawRibbon(list, brush, points);
    };
    drawLayer(MakeBrush(sprite, color), width);
    drawLayer(MakeBrush({}), coreWidth);
}

void LightningLine::WhenDisabled()
{
    Renderer::WhenDisabled();
    _strikeTime.reset();
}

void LightningLine::LateUpdate()
{
    if (IsStriking() && Time::Now() - _crackleTime >= CRACKLE_INTERVAL) {
        Crackle();
    }
}

void LightningLine::Crackle()
{
    _crackleTime = Time::Now();
    if (!Decoration::IsSeen()) {
        return;
    }
    RandomSource& chance = Decoration::Chance();
    // A bolt 3.6 long gets 8 stretches; one 0.5 long would round to 1 and is raised to 3.
    const int stretches = std::clamp(RoundToInt(Distance(_start, _end) / BEND_SPACING), MIN_STRETCHES, MAX_STRETCHES);
    const Vector2 heading = Normalized(XY(_end - _start));
    // Bends fall on alternate sides, which reads as lightning where pure chance reads as a wobbly line.
    Vector3 side = Vector3(-heading.y, heading.x, 0) * (chance.Value() < 0.5F ? jaggedness : -jaggedness);

    _bends = {_start};
    for (int i = 1; i < stretches; ++i) {
        // A shift of at most a quarter of a stretch keeps the bends in order, with at least half a
        // stretch between neighbours.
        const float along = (static_cast<float>(i) + chance.Range(-0.25F, 0.25F)) / static_cast<float>(stretches);
        _bends.push_back(Lerp(_start, _end, along) + side * chance.Value());
        side = -side;
    }
    _bends.push_back(_end);
}

} // namespace Engine
