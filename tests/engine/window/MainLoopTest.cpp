/*
 * Runs the real main loop on events from SDL's queue. A Desktop component plays one scripted turn
 * per frame, and most turns push an event that the loop picks up afterwards. When the turns run
 * out, it asks to quit, which lets Run return to the test.
 */
#include "engine/window/MainLoop.h"

#include "engine/application/Focus.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

#include <SDL2/SDL_events.h>

namespace Testing {
namespace {

using namespace Engine;

void Send(SDL_Event event)
{
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

void SendWindowEvent(Uint8 what)
{
    Send({.window = {.type = SDL_WINDOWEVENT, .event = what}});
}

void SendPress(Uint8 button)
{
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = 20, .y = 50}});
}

// Plays the desktop: it takes one turn a frame, and closes the window after the last.
class Desktop final : public Component {
public:
    std::vector<std::function<void()>> turns;

private:
    void Update() override
    {
        if (_next < turns.size()) {
            turns[_next++]();
        } else {
            Send({.type = SDL_QUIT});
        }
    }

    std::size_t _next = 0;
};

class WindowLoop : public EngineTest {
protected:
    // Set in the constructor because the test framework calls SetUp only after it.
    WindowLoop()
    {
        settings.output = Output::Offscreen;
        settings.screenSize = {200, 300};
    }

    void Play(std::vector<std::function<void()>> turns)
    {
        Make<Desktop>().turns = std::move(turns);
        MainLoop(App()).Run();
    }
};

TEST_F(WindowLoop, TheLeftButtonIsThePointerUntilTheFocusIsLost)
{
    int losses = 0;
    Focus::OnLost.AddListener([&losses] { ++losses; });
    std::vector<bool> held;
    // Notes the state before acting, so each entry shows the effect of the turn before: not held
    // after the right button, held after the left, released after the focus is lost.
    const auto noteThen = [&held](const std::function<void()>& act) {
        return [&held, act] {
            held.push_back(Input::IsPointerHeld());
            act();
        };
    };
    Play({[] { SendPress(SDL_BUTTON_RIGHT); }, noteThen([] { SendPress(SDL_BUTTON_LEFT); }),
          noteThen([] { SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }), noteThen([] {})});
    EXPECT_EQ(held, (std::vector{false, true, false}));
    EXPECT_EQ(losses, 1);
    // SDL counts y from the top and the engine from the bottom, at pixel centres: 300 - 50 - 0.5 =
    // 249.5.
    EXPECT_TRUE(IsNear({Input::PointerPosition(), 0}, {20.5F, 249.5F, 0}));
}

TEST_F(WindowLoop, MinimisingPausesAndNoFrameRunsUntilItIsBack)
{
    std::vector<std::pair<bool, std::uint64_t>> pauses;
    Application::OnPause.AddListener([&pauses](bool paused) {
        pauses.emplace_back(paused, Time::Frame());
        // Sent from within the pause, as no further frame would run to send it.
        SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    const std::uint64_t frame = Time::Frame() + 1;
    Play({[] { SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED); }});
    // Both notes carry the same frame number, so no frame ran between pausing and resuming.
    EXPECT_EQ(pauses, (decltype(pauses){{true, frame}, {false, frame}}));
}

} // namespace
} // namespace Testing
