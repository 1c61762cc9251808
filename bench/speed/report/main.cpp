// Measures the game against the floor and prints a `name value` line for each figure. Those with a limit are followed,
// on the error stream, by a note when they are over it. A busy machine spoils them, so they fail nothing.
//
// The floor is run before and after whatever is compared with it, so that both meet the same load.

#include "speed/report/Run.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace Speed {
namespace {

constexpr const char* FLOOR = "speed_floor 150";
constexpr int STARTS = 5;
constexpr int FULL_FIELD = 51;

void Print(std::string_view name, double value, double limit = std::numeric_limits<double>::infinity())
{
    fmt::print("{} {:.4g}\n", name, value);
    std::fflush(stdout);
    if (value > limit) {
        fmt::print(stderr, "  over its limit of {}\n", limit);
    }
}

// A run of the game between two of the floor.
struct Comparison {
    explicit Comparison(const std::string& scenario) : before(FLOOR), game("speed_game " + scenario), after(FLOOR) {}

    double FloorFrameMs() const { return (Mean(before.All("frame_ms")) + Mean(after.All("frame_ms"))) / 2; }

    Run before;
    Run game;
    Run after;
};

// Medians, which also leave out the one start that fills the system's and the driver's caches.
void ReportStart()
{
    std::vector<double> floorMs;
    std::vector<double> floorFrameMs;
    std::vector<double> gameMs;
    std::vector<double> homeMs;
    std::vector<double> worstFrameMs;
    for (int i = 0; i < STARTS; ++i) {
        const Run floor(FLOOR);
        floorMs.push_back(floor.MsUntil("first_picture_at"));
        floorFrameMs.push_back(Mean(floor.All("frame_ms")));
        const Run game("speed_game start");
        gameMs.push_back(game.MsUntil("first_picture_at"));
        homeMs.push_back(game.One("home_ready_at") - game.One("first_picture_at"));
        worstFrameMs.push_back(std::ranges::max(game.All("frame_ms")));
    }
    Print("floor_first_picture_ms", Quantile(floorMs, 0.5));
    Print("first_picture_ms", Quantile(gameMs, 0.5));
    Print("first_picture_vs_floor", Quantile(gameMs, 0.5) / Quantile(floorMs, 0.5), 2);
    Print("home_ready_s", Quantile(homeMs, 0.5) / 1000, 2);
    Print("start_worst_frame_vs_floor", Quantile(worstFrameMs, 0.5) / Quantile(floorFrameMs, 0.5));
}

void ReportBattle(const Comparison& battle)
{
    const double frameMs = Mean(battle.game.All("frame_ms"));
    const std::vector<double>& updates = battle.game.All("update_ms");
    Print("floor_frame_ms", battle.FloorFrameMs());
    Print("battle_frame_ms", frameMs);
    Print("battle_frame_vs_floor", frameMs / battle.FloorFrameMs(), 1.5);
    Print("battle_update_ms_mean", Mean(updates), 1);
    Print("battle_update_ms_p99", Quantile(updates, 0.99), 2);
    Print("battle_draw_calls", std::ranges::max(battle.game.All("draw_calls")), 30);

    for (const int enemies : {10, 25}) {
        Print(fmt::format("update_ms_at_{}_enemies", enemies),
              Mean(Run(fmt::format("speed_game battle {}", enemies)).All("update_ms")));
    }
    Print(fmt::format("update_ms_at_{}_enemies", FULL_FIELD), Mean(updates));
}

void ReportFight(const Comparison& fight)
{
    const std::vector<double>& updates = fight.game.All("update_ms");
    Print("fight_update_ms_mean", Mean(updates));
    Print("fight_update_ms_p99", Quantile(updates, 0.99));
    Print("fight_frame_vs_floor", Mean(fight.game.All("frame_ms")) / fight.FloorFrameMs());
}

void ReportPickups(const Run& pickups)
{
    Print("pickups_frame_ms", Mean(pickups.All("frame_ms")));
    Print("pickups_update_ms_mean", Mean(pickups.All("update_ms")), 4);
}

void ReportWorstFrame(const Comparison& round)
{
    const double worstMs = std::ranges::max(round.game.All("frame_ms"));
    Print("worst_frame_ms", worstMs);
    Print("worst_frame_vs_floor", worstMs / round.FloorFrameMs(), 5);
}

void ReportMemory(const Run& floor, std::initializer_list<const Run*> drawn)
{
    double peak = 0;
    for (const Run* run : drawn) {
        peak = std::max(peak, run->One("peak_rss_mb"));
    }
    Print("floor_rss_mb", floor.One("peak_rss_mb"));
    Print("peak_rss_over_floor_mb", peak - floor.One("peak_rss_mb"), 100);

    const std::vector<double> afterBattle = Run("speed_game long-play").All("rss_mb");
    Print("rss_growth_mb", afterBattle.at(50 - 1) - afterBattle.at(10 - 1), 5);
}

void Report()
{
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());
    // The sound is decoded and mixed, but not heard.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    ReportStart();
    const Comparison battle(fmt::format("battle {}", FULL_FIELD));
    ReportBattle(battle);
    ReportFight(Comparison("fight"));
    const Run pickups("speed_game pickups");
    ReportPickups(pickups);
    const Comparison round("first-round");
    ReportWorstFrame(round);
    ReportMemory(round.after, {&battle.game, &pickups, &round.game});
}

} // namespace
} // namespace Speed

int main()
{
    try {
        Speed::Report();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "speed_report: {}\n", error.what());
        return 1;
    }
}
