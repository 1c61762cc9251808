/*
 * Drives the application at a steady pace: each turn empties the event queue, rests while the
 * window is hidden, steps the application by the time that has passed, then sleeps until the next
 * frame is due. Events either set a flag, on which the loop then acts, or go on to the input and
 * focus code. Stepping and resting take their time from the same last-frame mark, so no stretch is
 * counted twice.
 */
#include "engine/window/MainLoop.h"

#include "engine/application/Application.h"
#include "engine/application/Focus.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/window/Window.h"

#include <SDL.h>

#include <thread>
#include <utility>

namespace Engine {
namespace {

constexpr std::chrono::nanoseconds FRAME_PERIOD{1'000'000'000 / 60};

// A signal does not always end a wait for events, so a hidden window looks for one this often.
constexpr int HIDDEN_WAIT_MS = 250;

Vector2 OnScreen(int x, int y)
{
    // Half a unit aims at the middle of the pixel: an event at (3, 7) is mapped from (3.5, 7.5).
    return Window::Get().ToScreen(Vector2(x, y) + 0.5F);
}

} // namespace

void MainLoop::Run()
{
    _lastFrame = WallClock::now();
    // A frame due at 100 ms that ends at 110 is followed by one at about 116.7; if it ends at 130,
    // the next follows at once.
    for (auto due = _lastFrame;; std::this_thread::sleep_until(due)) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            React(event);
        }
        RestWhileHidden();
        // A quit can also arrive during the rest, so the flag is read after it.
        if (_isQuitting) {
            return;
        }
        _application.Step(TakeElapsedSeconds());
        // After a late frame the pace is taken up from now, rather than caught up on.
        due = std::max(due + FRAME_PERIOD, WallClock::now());
    }
}

void MainLoop::RestWhileHidden()
{
    if (!_isHidden) {
        return;
    }
    _application.SetPaused(true);
    while (_isHidden && !_isQuitting) {
        if (SDL_Event event; SDL_WaitEventTimeout(&event, HIDDEN_WAIT_MS) != 0) {
            React(event);
        }
    }
    // Takes the hidden time out of the next step, which then sees only the moment since the window
    // came back.
    Time::PassRealTime(TakeElapsedSeconds());
    if (!_isQuitting) {
        _application.SetPaused(false);
    }
}

void MainLoop::React(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: _isQuitting = true; break;
    case SDL_WINDOWEVENT: React(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const auto report = event.type == SDL_MOUSEBUTTONDOWN ? Input::ReportPress : Input::ReportRelease;
            report(OnScreen(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION: Input::ReportMove(OnScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        Input::ReportWheel(OnScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
    default: break;
    }
}

void MainLoop::React(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _isHidden = true;
        Input::ReportCancel();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: _isHidden = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::ReportCancel();
        Guarded([] { Focus::OnLost.Dispatch(); });
        break;
    default: break;
    }
}

double MainLoop::TakeElapsedSeconds()
{
    const auto now = WallClock::now();
    return std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace Engine
