// A seed always gives the same game, so it is played twice: by a victim, which is killed, and by a witness, which lives
// to tell what the records held before and after each frame.
#include "soak/KillTrial.h"

#include "data/signals/GameSignal.h"
#include "soak/Monkey.h"
#include "soak/Runner.h"
#include "soak/Saves.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Soak {
namespace {

using namespace Games::Scripts;

// From the first change of an amount. The range covers the rest of its frame, the commit and some frames more.
constexpr float SHORTEST_FUSE_NS = 10e3F;
constexpr float LONGEST_FUSE_NS = 30e6F;
constexpr std::size_t FRAMES_WATCHED = 10;

constexpr float SHORTEST_FRAME = 0.05F;
constexpr double STAY_AT_HOME = 120;
// A round of home and battle brings purchases and a reward, and the fatal change comes in the first or the second.
constexpr int MOST_ROUNDS = 5;
// Far longer than the fuse burns after the last frame watched.
constexpr unsigned LONGEST_WAIT_FOR_THE_KILL = 5;
// It grows by a byte for each frame that the victim finishes once the fuse is lit.
constexpr const char* FRAMES_FILE = "frames";

struct Plan {
    bool isInReward;
    // How many frames with such a change are let pass.
    int framesSpared;
    long fuseNanoseconds;
};

// Plays up to the fatal change and a few frames further.
class Run final {
public:
    Run(Trial trial, Plan plan) : _trial(std::move(trial)), _plan(plan) {}

    void Play()
    {
        StartOnNewSave(_game, _plan.isInReward && _chance.OneIn(2) ? SaveKind::Outmatched : SaveKind::Rich, _chance);
        Monkey& monkey = _monkey.emplace(_game, _trial, _chance);
        monkey.shortestFrame = SHORTEST_FRAME;
        monkey.afterFrame = [this] { AfterFrame(); };
        GameSignal::OnCurrencyChange.AddListener([this](CurrencyType, float) { OnChange(); });
        GameSignal::OnHeroCurrencyChange.AddListener([this](int, float) { OnChange(); });

        try {
            for (int round = 0; round < MOST_ROUNDS; ++round) {
                monkey.Browse(_plan.isInReward ? 0 : STAY_AT_HOME);
                monkey.Fight();
            }
        } catch (const SeenEnough&) {
            return;
        }
        throw Failure(
            fmt::format("the change to be killed in never came in {} rounds of home and battle", MOST_ROUNDS));
    }

    std::function<void()> onFatalChange = [] {};
    std::function<void()> onFrameWatched = [] {};
    // Before the fatal frame, and after it and each of the next.
    std::vector<Holdings> history;

private:
    struct SeenEnough {};

    void OnChange()
    {
        if (_monkey->IsAway() == _plan.isInReward && history.empty()) {
            _framesWithChange.insert(Time::Frame());
            if (std::ssize(_framesWithChange) > _plan.framesSpared) {
                history.push_back(_monkey->Balance());
                onFatalChange();
            }
        }
    }

    void AfterFrame()
    {
        if (!history.empty()) {
            history.push_back(_monkey->Balance());
            onFrameWatched();
        }
        if (history.size() > FRAMES_WATCHED) {
            throw SeenEnough();
        }
    }

    Trial _trial;
    Plan _plan;
    Chance _chance{_trial.seed};
    Game _game{_trial};
    std::optional<Monkey> _monkey;
    std::set<std::uint64_t> _framesWithChange;
};

void LightFuse(long nanoseconds)
{
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec delay{.it_value = {.tv_nsec = nanoseconds}};
    Require(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && timer_settime(timer, 0, &delay, nullptr) == 0,
            "the timer of the kill cannot be set");
}

[[noreturn]] void PlayAsVictim(const Trial& trial, const Plan& plan)
{
    ShowSignOfLife();
    std::ofstream frames(trial.folder / FRAMES_FILE);
    Run run(trial, plan);
    run.onFatalChange = [&plan] { LightFuse(plan.fuseNanoseconds); };
    run.onFrameWatched = [&frames] { frames << '.' << std::flush; };
    try {
        run.Play();
        // Not for ever: the watchdog ends a victim that the fuse has missed as hung.
        const Aim aim("wait to be killed after the frames watched");
        alarm(LONGEST_WAIT_FOR_THE_KILL);
        while (true) {
            pause();
        }
    } catch (const std::exception& error) {
        // The witness comes to the same failure, and reports it.
        trial.Narrate(error.what());
    }
    _exit(EXIT_FAILURE);
}

// False when it ended by itself, which it does only when its play fails.
bool WasKilled(pid_t victim)
{
    Require(victim > 0, "the victim cannot be started: {}", strerror(errno));
    const std::optional<int> status = AwaitChild(victim);
    Require(status.has_value(), "it hung waiting for the victim to be killed, which was last trying to: {}",
            CurrentAim());
    const int signal = WIFSIGNALED(*status) ? WTERMSIG(*status) : 0;
    Require(signal != SIGALRM, "the victim hung in: {}", CurrentAim());
    Require(signal == 0 || signal == SIGKILL, "the victim crashed: {}", strsignal(signal));
    return signal == SIGKILL;
}

std::vector<Holdings> PlayAsWitness(const Trial& trial, const Plan& plan)
{
    Run run({trial.seed, trial.folder / "witness"}, plan);
    run.Play();
    return run.history;
}

} // namespace

Restart JudgeRestart(const std::vector<Holdings>& history, std::size_t finished, const Holdings& found)
{
    // A frame that was finished is saved. The next may be, or not.
    const std::size_t last = history.size() - 1;
    Require(found == history.at(finished) || found == history.at(std::min(finished + 1, last)),
            "the restart found {} where the whole change is {}", history.front().DescribeChangesTo(found),
            history.front().DescribeChangesTo(history.at(std::max<std::size_t>(finished, 1))));
    return found == history.front() ? Restart::Absent : Restart::Whole;
}

void KillAndRestart(Trial& trial)
{
    Chance chance(trial.seed + 1);
    const bool isInReward = trial.seed % 2 == 0;
    const Plan plan{isInReward, chance.Between(0, isInReward ? 1 : 3),
                    static_cast<long>(chance.Across(SHORTEST_FUSE_NS, LONGEST_FUSE_NS))};

    bool wasKilled = false;
    {
        const Aim aim("wait for the victim to be killed");
        const pid_t victim = fork();
        if (victim == 0) {
            PlayAsVictim(trial, plan);
        }
        wasKilled = WasKilled(victim);
    }
    // Where the victim failed in its play, the witness fails too, and tells how.
    const std::vector<Holdings> history = PlayAsWitness(trial, plan);
    Require(wasKilled, "the game ended before it could be killed");

    const Aim aim("restart after the kill");
    Game game(trial);
    game.StartGame();
    const Holdings found = Holdings::InMemory();
    game.ReadLog();
    Require(!game.HasErrorAbout("damaged"), "the kill damaged the save");

    const Restart restart = JudgeRestart(history, std::filesystem::file_size(trial.folder / FRAMES_FILE), found);
    ++trial.tally[fmt::format("kills in a {}: {}", isInReward ? "reward" : "purchase",
                              restart == Restart::Absent ? "absent" : "whole")];
}

} // namespace Soak
