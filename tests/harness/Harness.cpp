/*
 * Owns one engine and its scratch folder, and moves the engine on only when asked. `StepSeconds`
 * and `StepUntil` both go through `Step`, which runs one `StepFrame` per frame and throws if
 * `Start` has not been called. The log belongs to the harness and not to the engine, so its lines
 * outlast a restart.
 */
#include "harness/Harness.h"

#include "engine/core/Time.h"

#include <cstdlib>
#include <stdexcept>

namespace Testing {
namespace {

// 2025-06-15 12:00 UTC.
constexpr double START_DATE = 1749988800;

std::filesystem::path MakeScratchFolder()
{
    // `mkdtemp` overwrites the six X's in place, so afterwards the string holds the name of the
    // folder it made.
    std::string path = std::filesystem::temp_directory_path() / "pipkeep-XXXXXX";
    if (mkdtemp(path.data()) == nullptr) {
        throw std::runtime_error("Cannot make a folder like " + path);
    }
    return path;
}

} // namespace

Harness::Harness() : _scratchFolder(MakeScratchFolder())
{
    // Every program that uses the harness is built one folder below the baked content's.
    settings.contentFolder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content";
    settings.dataFolder = _scratchFolder;
    settings.output = Engine::Output::None;
    settings.seed = 1;
    settings.unixTime = START_DATE;
}

Harness::~Harness()
{
    // The engine must be gone before its data folder is. The error code keeps a failed removal
    // from throwing out of the destructor.
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(_scratchFolder, ignored);
}

void Harness::Start()
{
    Stop();
    _application.emplace(
        settings, [this](Engine::LogType type, std::string_view text) { log.push_back({type, std::string(text)}); });
}

void Harness::Stop()
{
    _application.reset();
}

void Harness::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        StepFrame();
    }
}

void Harness::StepSeconds(float seconds)
{
    // The tolerance comes off before rounding up, so that a tiny error in the division does not
    // add a frame: 1.5 seconds at 60 frames a second is 90 steps, not 91.
    Step(static_cast<int>(std::ceil((seconds - Engine::Time::TOLERANCE) / frameTime)));
}

bool Harness::StepUntil(const std::function<bool()>& condition, float maxSeconds)
{
    const double deadline = Engine::Time::RealTime() + maxSeconds;
    while (!condition()) {
        // Checked after the condition, so the frame that reaches the deadline still counts.
        if (Engine::Time::RealTime() >= deadline) {
            return false;
        }
        Step();
    }
    return true;
}

int Harness::CountLogged(std::string_view text) const
{
    // Counts lines, not occurrences, so a line that has the text twice counts once.
    return static_cast<int>(
        std::ranges::count_if(log, [text](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

std::vector<std::string> Harness::TakeExceptions()
{
    std::vector<std::string> exceptions;
    std::erase_if(log, [&exceptions](const LogLine& line) {
        if (line.type == Engine::LogType::Exception) {
            exceptions.push_back(line.text);
        }
        return line.type == Engine::LogType::Exception;
    });
    return exceptions;
}

} // namespace Testing
