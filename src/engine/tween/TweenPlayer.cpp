// The list of the timelines that play by themselves, and their step in the frame.

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

struct TweenPlayer {
    std::vector<std::shared_ptr<Timeline>> timelines;
};

std::vector<std::shared_ptr<Timeline>>& Playing()
{
    return Context::Get<TweenPlayer>().timelines;
}

// The frame's time on either clock, read once for the thousands of timelines that a busy frame plays.
struct FrameTime {
    float scaled = Time::DeltaTime(Clock::Scaled);
    float unscaled = Time::DeltaTime(Clock::Unscaled);
};

void Advance(Timeline& timeline, const FrameTime& frame)
{
    const float seconds = timeline.clock == Clock::Scaled ? frame.scaled : frame.unscaled;
    const bool standsStill = seconds == 0 && timeline.duration > 0;
    if (timeline.isStep || timeline.isPaused || standsStill) {
        return;
    }
    try {
        timeline.elapsed += seconds;
        timeline.Seek(timeline.elapsed);
    } catch (const std::exception& error) {
        Log::Exception(error);
        timeline.Kill();
    }
}

} // namespace

std::shared_ptr<Timeline> Timeline::Play(const Tracked& target, float duration, Begin begin)
{
    const auto& timeline = Playing().emplace_back(std::make_shared<Timeline>());
    timeline->target = target.Life();
    timeline->duration = std::max(duration, 0.0F);
    timeline->begin = std::move(begin);
    return timeline;
}

namespace Tweens {

void KillAll(const Tracked& target)
{
    for (const auto& timeline : Playing()) {
        if (!timeline->isStep && timeline->target == target.Life()) {
            timeline->Kill();
        }
    }
}

void SetCapacity(std::size_t tweens, std::size_t sequences)
{
    Playing().reserve(tweens + sequences);
}

std::size_t PlayingCount()
{
    return Playing().size();
}

void Update()
{
    auto& timelines = Playing();
    const FrameTime frame;
    // NOLINTNEXTLINE(modernize-loop-convert): a callback may start tweens, which grows the list.
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
        // The timeline itself first, and what it points to once it has come.
        if (i + 2 * Prefetch::AHEAD < count) {
            Prefetch::Whole(*timelines[i + 2 * Prefetch::AHEAD]);
        }
        if (i + Prefetch::AHEAD < count) {
            timelines[i + Prefetch::AHEAD]->PrefetchReferents();
        }
        Advance(*timelines[i], frame);
    }
    std::erase_if(timelines, [](const auto& timeline) { return timeline->isStep || !timeline->IsActive(); });
}

} // namespace Tweens
} // namespace Engine
