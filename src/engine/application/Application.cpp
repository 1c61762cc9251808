#include "engine/application/Application.h"

#include "engine/application/Abort.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Tweens.h"

namespace Engine {

Application::Application(AppSettings settings, Log::Sink sink)
{
    Log::SetSink(std::move(sink));
    Random::Seed(settings.seed);
    Time::SetUnixTime(settings.unixTime);
    Context::Get<AppSettings>() = std::move(settings);
    KeyValueStore::Open();
    Graphics::Start();
}

Application::~Application()
{
    World::Get().DestroyEverything();
    Routines::StopAll();
    KeyValueStore::Commit();
}

void Application::Step(double seconds)
{
    World& world = World::Get();
    Time::BeginFrame(seconds);
    Input::Update();

    world.RunStarts();
    Physics::Update();

    world.RunUpdates();

    Routines::Resume(Routines::Phase::Update);
    Tweens::Update();
    Navigation::Update();

    world.RunStarts();
    world.RunLateUpdates();
    Canvas::UpdateAll();
    // The bodies move while the frame is drawn, and show where they have got to in the next.
    Physics::BeginMoving();
    Graphics::DrawFrame();
    Physics::FinishMoving();

    Routines::Resume(Routines::Phase::EndOfFrame);
    world.EndFrame();
    KeyValueStore::EndFrame();
    Abort::ThrowIfRequested();
}

void Application::SetPaused(bool paused)
{
    if (std::exchange(_isPaused, paused) != paused) {
        Guarded([paused] { OnPause.Dispatch(paused); });
        // There may be no further frame: a game in the background can be killed.
        KeyValueStore::Commit();
    }
}

const AppSettings& Application::Settings()
{
    return Context::Get<AppSettings>();
}

} // namespace Engine
