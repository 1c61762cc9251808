// Plays the campaign with scripted players, prints what they met, and fails unless the game is balanced.
#include "campaign/Criteria.h"
#include "campaign/SideBySide.h"
#include "campaign/Table.h"

#include <fmt/core.h>

#include <charconv>
#include <ranges>
#include <stdexcept>
#include <thread>

namespace {

using namespace Campaign;

constexpr std::string_view USAGE = R"(usage: scripts/campaign [--quick] [--seed N] [--jobs N]
  --quick   one seed of the keen player, and no other player
  --seed N  the first seed (1)
  --jobs N  how many runs play at once (one for each core))";

struct Options {
    bool isQuick = false;
    unsigned firstSeed = 1;
    // hardware_concurrency may give 0 when it cannot tell, hence the floor of 1.
    unsigned jobs = std::max(1U, std::thread::hardware_concurrency());
};

struct Entry {
    Player player;
    // How many seeds in a row the player gets, one run for each.
    unsigned seeds;
};

// The longest runs first, so that the short ones fill the gaps.
constexpr std::array FULL_FIELD{Entry{KEEN_PLAYER, 8}, Entry{MISER, 8}, Entry{NEWCOMER, 100}};

unsigned PositiveNumber(std::string_view text)
{
    unsigned number = 0;
    // The whole text must be a number, so "12x" is refused because parsing stops at the x. Empty
    // text and a number too large for unsigned leave 0 behind, and are refused along with a plain
    // 0.
    if (std::from_chars(text.begin(), text.end(), number).ptr != text.end() || number == 0) {
        throw std::invalid_argument(std::string(USAGE));
    }
    return number;
}

Options ReadOptions(const std::vector<std::string_view>& words)
{
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // An option at the very end has no value, so a trailing "--seed" falls through to the
        // usage error.
        const bool hasValue = word + 1 != words.end();
        if (*word == "--quick") {
            options.isQuick = true;
        } else if (*word == "--seed" && hasValue) {
            // Steps onto the value here, and the loop's own step then passes it.
            options.firstSeed = PositiveNumber(*++word);
        } else if (*word == "--jobs" && hasValue) {
            options.jobs = PositiveNumber(*++word);
        } else {
            throw std::invalid_argument(std::string(USAGE));
        }
    }
    return options;
}

std::vector<Run> PlanRuns(const Options& options)
{
    if (options.isQuick) {
        return {{.player = KEEN_PLAYER, .seed = options.firstSeed}};
    }
    std::vector<Run> runs;
    for (const auto& [player, seeds] : FULL_FIELD) {
        for (unsigned offset = 0; offset < seeds; ++offset) {
            // Eight seeds from a first seed of 3 are 3 to 10. Every player starts from the same
            // first seed.
            runs.push_back({.player = player, .seed = options.firstSeed + offset});
        }
    }
    return runs;
}

bool Report(const std::vector<Run>& runs)
{
    for (const Player& player : {NEWCOMER, KEEN_PLAYER, MISER}) {
        PrintTable(player, runs);
    }
    const std::vector<Verdict> verdicts = Judge(runs);
    // The maximum of an empty range is undefined, but Judge gives at least the verdict on
    // completion.
    const std::size_t ruleWidth =
        std::ranges::max(verdicts | std::views::transform([](const Verdict& verdict) { return verdict.rule.size(); }));
    for (const auto& [holds, rule, measured] : verdicts) {
        fmt::print("{:<5} {:<{}} {}\n", holds ? "ok" : "FAIL", rule, ruleWidth, measured);
    }
    // One broken rule is enough to fail the whole campaign, after all verdicts have been printed.
    return std::ranges::all_of(verdicts, &Verdict::holds);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // Skips argv[0], the name of the program.
        const Options options = ReadOptions({argv + 1, argv + argc});
        std::vector<Run> runs = PlanRuns(options);
        // Returns only when every child has ended, so the report sees the battles of all the runs.
        PlaySideBySide(runs, options.jobs);
        return Report(runs) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
