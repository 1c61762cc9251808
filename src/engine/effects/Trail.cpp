#include "engine/effects/Trail.h"

#include "engine/core/Time.h"
#include "engine/effects/Decoration.h"
#include "engine/effects/Ribbon.h"
#include "engine/render/Brush.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Marks closer together than this would give the ribbon no direction.
constexpr float MIN_SPACING = 0.01F;

} // namespace

void Trail::Draw(DrawList& list)
{
    if (_marks.size() < 2) {
        return;
    }
    const float fullWidth = width * Length(Object().LocalToWorld().yAxis);
    // A trail that has only just begun is short, but still tapers and fades to its tail.
    const double span = std::max<double>(Time::Now() - _marks.front().time, Time::TOLERANCE);

    std::vector<RibbonPoint> points;
    points.reserve(_marks.size());
    for (const Mark& mark : _marks) {
        const auto life = static_cast<float>((Time::Now() - mark.time) / span);
        points.push_back({mark.position, fullWidth * widthOverLife.At(life), 1 - life, colorOverLife.At(life)});
    }
    Brush brush = MakeBrush(sprite, color);
    brush.blend = blend;
    DrawRibbon(list, brush, points);
}

void Trail::WhenDisabled()
{
    Renderer::WhenDisabled();
    Clear();
}

void Trail::LateUpdate()
{
    if (!Decoration::IsSeen()) {
        return;
    }
    const Vector3 position = Object().Position();
    if (_isEmitting && (_marks.empty() || Distance(position, _marks.back().position) >= MIN_SPACING)) {
        _marks.push_back({position, Time::Now()});
    }

    const double oldest = Time::Now() - lifetime;
    while (!_marks.empty() && _marks.front().time < oldest) {
        const Mark expired = _marks.front();
        _marks.pop_front();
        // The tail slides along its last stretch, rather than jumping from mark to mark.
        if (!_marks.empty() && _marks.front().time > oldest) {
            const auto share = static_cast<float>((oldest - expired.time) / (_marks.front().time - expired.time));
            _marks.push_front({Lerp(expired.position, _marks.front().position, share), oldest});
        }
    }
}

} // namespace Engine
