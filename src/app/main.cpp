/*
 * Starts the game and turns failure into an exit code. The application is created first and
 * outlives the main loop; the decimal separator, the window and the game follow before the loop
 * runs. A standard exception from any of these steps is printed and ends the program with a
 * failure code.
 */
#include "app/Game.h"
#include "engine/application/Application.h"
#include "engine/application/Culture.h"
#include "engine/storage/Files.h"
#include "engine/window/MainLoop.h"

#include <cstdlib>
#include <iostream>
#include <random>

namespace {

using namespace Engine;

AppSettings PlayerSettings()
{
    const std::chrono::duration<double> date = std::chrono::system_clock::now().time_since_epoch();
    // The link is resolved to the running executable, so the content is found beside it whatever
    // the working directory is.
    return {.contentFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "content",
            .dataFolder = Files::PlatformDataFolder("pipkeep"),
            .seed = std::random_device()(),
            .unixTime = date.count()};
}

} // namespace

int main()
{
    try {
        Application application(PlayerSettings());
        Culture::SetDecimalSeparator(Culture::DecimalSeparatorOfEnvironment());
        Games::Scripts::App::DressWindow();
        Games::Scripts::App::StartGame();
        MainLoop(application).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << Games::Scripts::App::TITLE << " cannot run. " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
