/*
 * Steps the game through its harness and, while isRecording is set, prints what each frame cost.
 * The scenarios switch that on after loading or after the first picture, so earlier frames are
 * stepped but leave no readings.
 */
#include "speed/game/TimedGame.h"

#include "engine/render/Graphics.h"
#include "game/Reach.h"
#include "speed/Probe.h"

namespace Speed {

using namespace Engine;

TimedGame::TimedGame()
{
    settings.output = Output::OffscreenWithSound;
}

void TimedGame::Load()
{
    Launch();
    Testing::Await(*this, "the fight page", [] { return Testing::FindTappable("FightBtn") != nullptr; });
}

void TimedGame::RequireNoExceptions()
{
    if (const std::vector<std::string> exceptions = TakeExceptions(); !exceptions.empty()) {
        throw std::runtime_error("The game logged an exception: " + exceptions.front());
    }
    log.clear();
}

void TimedGame::StepFrame()
{
    const double start = NowMs();
    GameHarness::StepFrame();
    // Taken before anything is printed, so that writing the readings does not count towards the
    // frame.
    const double frameMs = NowMs() - start;

    if (isRecording) {
        const DrawStatistics drawing = Graphics::Statistics();
        Record("frame_ms", frameMs);
        Record("update_ms", frameMs - drawing.milliseconds);
        Record("draw_calls", drawing.drawCalls);
    }
}

} // namespace Speed
