/*
 * Takes a picture of the whole screen or of one camera's view and passes it to Save, which names
 * the file by a prefix and the local time. The time goes down to seconds, so two pictures with the
 * same prefix in one second get the same path.
 */
#include "foundation/screenshots/ScreenshotCapture.h"

#include "engine/application/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "foundation/calendar/LocalTime.h"

#include <fmt/chrono.h>

namespace Games::Scripts {

namespace {

constexpr float FULL_SCREEN_SCALE = 2;

std::filesystem::path Save(const Picture& picture, std::string_view name)
{
    const std::filesystem::path folder = Application::Settings().dataFolder / "Screenshots";
    // An existing folder is left as it is; a failure to make one throws.
    std::filesystem::create_directories(folder);

    // A stamp is local already, so it is split into its fields without a time zone.
    const std::tm now = fmt::gmtime(static_cast<std::time_t>(GameUtils::DateTimeToTimeStamp(LocalNow())));
    std::filesystem::path file = folder / fmt::format("{}_{:%Y-%m-%d_%H-%M-%S}.png", name, now);
    picture.SavePng(file);
    return file;
}

} // namespace

void ScreenshotCapture::CaptureFullScreen() const
{
    Save(Capture::WholeScreen(FULL_SCREEN_SCALE), "Screenshot");
}

void ScreenshotCapture::CaptureScreenshotNoUI() const
{
    // An assigned camera that has since been destroyed also falls back to the main one.
    const Camera* camera = targetCamera ? targetCamera.Get() : Camera::Main();
    if (camera == nullptr) {
        Log::Error("No Camera Assigned or Found!");
        return;
    }

    const Picture picture = Capture::CameraView(*camera, resolutionWidth, resolutionHeight);
    // The name carries the size of the picture itself, not the size asked for.
    const std::filesystem::path file = Save(picture, fmt::format("Screenshot_{}x{}", picture.width, picture.height));
    Log::Info("Screenshot saved to: " + file.string());
}

} // namespace Games::Scripts
