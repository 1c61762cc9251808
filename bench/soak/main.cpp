// The soak: shows that the game never gets stuck and loses nothing. scripts/soak builds and runs it.
#include "soak/Runner.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <span>
#include <thread>

namespace {

using namespace Soak;

constexpr const char* USAGE =
    R"(Usage: scripts/soak [--sanitize | --thread] [--short] [--only KIND] [--seed N] [--jobs N]
       scripts/soak [--sanitize | --thread] --replay KIND --seed N
  --sanitize  under ASan and UBSan
  --thread    under TSan
  --short     a few trials of each kind
  --only      the trials of one kind: battles, battle, kill, save or content
  --seed      of the first trial; the others count on from it
  --replay    one trial, printing every gesture and the game's log)";

constexpr int BATTLES_IN_A_ROW = 30;

struct Kind {
    std::string name;
    std::function<void(Trial&)> play;
    // A count of 0 leaves the kind out of that sort of run, though a replay still plays it once.
    int fullCount;
    int shortCount;
};

// Long rows of battles belong to the full run, 10 trials of 30 each, and single battles to the
// short one. The names are what --only and --replay are matched against.
std::vector<Kind> Kinds()
{
    return {{"battles", [](Trial& trial) { PlayBattles(trial, BATTLES_IN_A_ROW); }, 10, 0},
            {"battle", [](Trial& trial) { PlayBattles(trial, 1); }, 0, 4},
            {"kill", KillAndRestart, 200, 4},
            {"save", PlayOnDamagedSave, 500, 6},
            {"content", PlayOnDamagedContent, 500, 10}};
}

struct Options {
    bool isShort = false;
    bool isReplay = false;
    std::string kind;
    std::uint64_t seed = std::random_device()();
    // May be 0 where the number of cores is unknown; Run raises it to 1.
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
};

// Every option but --short takes a value. When --only and --replay are both given, the later one
// decides.
Options ReadOptions(std::span<char*> arguments)
{
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view name = *argument;
        if (name == "--short") {
            options.isShort = true;
            continue;
        }
        // Steps on to the value as it checks, so below this line argument is the value and name
        // the option. An option at the very end throws the usage text.
        Require(++argument != arguments.end(), "{}", USAGE);
        if (name == "--seed") {
            // Text that is no number makes stoull throw, which main reports.
            options.seed = std::stoull(*argument);
        } else if (name == "--jobs") {
            options.jobs = std::stoi(*argument);
        } else {
            Require(name == "--only" || name == "--replay", "{}", USAGE);
            options.isReplay = name == "--replay";
            options.kind = *argument;
        }
    }
    return options;
}

// Each kind counts from the same first seed, and each trial carries its own. With seed 100 the
// fourth kill trial has 103, and replaying kill with seed 103 plays that trial again.
std::vector<Job> PlanJobs(const Options& options)
{
    std::vector<Job> jobs;
    for (const Kind& kind : Kinds()) {
        if (!options.kind.empty() && options.kind != kind.name) {
            continue;
        }
        const int count = options.isShort ? kind.shortCount : kind.fullCount;
        // A replay makes one job whatever the count says.
        for (int index = 0; index < (options.isReplay ? 1 : count); ++index) {
            jobs.push_back({kind.name, kind.play, options.seed + static_cast<std::uint64_t>(index)});
        }
    }
    // Reached with nothing planned by an unknown kind, or by one whose count is 0, such as battles
    // in a short run.
    Require(!jobs.empty(), "{}", USAGE);
    return jobs;
}

// A full run that never came to one of these has not shown what it claims to.
constexpr std::array ROADS{"battles won",
                           "battles lost",
                           "battles quit",
                           "revives",
                           "rewards doubled",
                           "bought: castle levels",
                           "bought: weapons",
                           "bought: weapon levels",
                           "bought: card levels",
                           "unlocked: cards",
                           "unlocked: heroes",
                           "cards: hero",
                           "cards: shots",
                           "cards: cooldown",
                           "cards: skill",
                           "cards: two on one die",
                           "kills in a purchase: whole",
                           "kills in a purchase: absent",
                           "kills in a reward: whole",
                           "kills in a reward: absent"};

// The names must match the tally's keys to the letter, since a key that is missing counts as a
// road not taken.
int CountRoadsNotTaken(const Tally& tally)
{
    int count = 0;
    for (const char* road : ROADS) {
        if (!tally.contains(road)) {
            fmt::print("FAILED: the run never came to \"{}\"\n", road);
            ++count;
        }
    }
    return count;
}

int Run(const Options& options)
{
    const std::vector<Job> jobs = PlanJobs(options);
    fmt::print("soak: {} trials from seed {}\n", jobs.size(), options.seed);

    const auto start = std::chrono::steady_clock::now();
    // A replay is also what turns narration on.
    Results results = RunAll(jobs, std::max(options.jobs, 1), options.isReplay);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    // The tally is a map, so the lines come out sorted by name.
    for (const auto& [name, count] : results.tally) {
        fmt::print("{:9} {}\n", count, name);
    }
    // Only a full run of all kinds is held to this, since fewer trials or a single kind may well
    // miss some roads. Each missing one counts as a failure and so changes the exit status.
    if (!options.isShort && options.kind.empty()) {
        results.failures += CountRoadsNotTaken(results.tally);
    }
    fmt::print("soak: {} failures in {:.0f} s\n", results.failures, elapsed.count());
    return results.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // Leaves out the program's own name.
        return Run(ReadOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        // Bad arguments end up here too, so the usage text goes to the error stream with a failing
        // status.
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
