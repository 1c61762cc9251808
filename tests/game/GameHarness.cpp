/*
 * Brings the whole game up inside the harness and waits out its loading and its screen switches.
 * `StartGame` builds on `Launch`, then looks at the scenes and the cover between frames, and
 * throws when a wait runs out.
 */
#include "game/GameHarness.h"

#include "app/Game.h"
#include "foundation/loading/LoadingScene.h"
#include "ui/transitions/FlashPanelMediator.h"

#include <stdexcept>

namespace Testing {

using namespace Games::Scripts;

void GameHarness::Launch()
{
    Start();
    App::StartGame();
    Step();
}

void GameHarness::StartGame()
{
    Launch();

    // The loading bar fills by the clock, so long frames get past it in a few steps.
    const double usualFrameTime = std::exchange(frameTime, Time::MAX_FRAME_TIME);
    const bool hasLoaded = StepUntil([] { return Scenes::Find(SceneName::MAIN_SCENE) != nullptr; });
    // Put back before the result is looked at, so that a failed start does not leave the long
    // frames behind.
    frameTime = usualFrameTime;
    if (!hasLoaded || !StepUntil([] { return Scenes::FindComponent<LoadingScene>() == nullptr; })) {
        throw std::runtime_error("The game did not reach its main scene");
    }
    FinishTransition();
}

void GameHarness::FinishTransition()
{
    if (!StepUntil([] { return !UI::FlashPanelMediator::Instance().IsRunning(); })) {
        throw std::runtime_error("The cover of a screen switch did not lift");
    }
}

void UseDevice(Harness& harness, Device device)
{
    AppSettings& settings = harness.settings;
    // Only the notched phone sets one, so an area left by an earlier choice must go first.
    settings.safeArea.reset();
    switch (device) {
    case Device::Phone: settings.screenSize = {1080, 1920}; break;
    case Device::TallPhoneWithNotch:
        settings.screenSize = {1080, 2400};
        settings.safeArea = Rect{{0, 60}, {1080, 2280}};
        break;
    case Device::Tablet: settings.screenSize = {1536, 2048}; break;
    }
}

} // namespace Testing
