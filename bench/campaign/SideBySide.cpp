/*
 * Plays each run in a child process and carries its battles back through a temporary file that
 * both processes hold open. The child writes one raw Battle as each ends. Once it has ended, the
 * parent reads them into the Run and takes from the exit status whether the run is complete. As
 * each battle is flushed at once, a child that crashes still leaves the earlier ones.
 */
#include "campaign/SideBySide.h"

#include "common/ProcessPool.h"

#include <fmt/core.h>

#include <cstdio>
#include <memory>
#include <sys/wait.h>
#include <system_error>

namespace Campaign {
namespace {

static_assert(std::is_trivially_copyable_v<Battle>);

int PlayInto(std::FILE* file, const Run& run)
{
    try {
        Play(run.player, run.seed, [file](const Battle& battle) {
            if (std::fwrite(&battle, sizeof battle, 1, file) != 1 || std::fflush(file) != 0) {
                throw std::system_error(errno, std::generic_category(), "Cannot record a battle");
            }
        });
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}, seed {}: {}\n", run.player.name, run.seed, error.what());
        return EXIT_FAILURE;
    }
}

// Nameless, and shared with the child, which writes its battles there.
std::shared_ptr<std::FILE> OpenBattleFile()
{
    std::FILE* file = std::tmpfile();
    if (file == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot start a run");
    }
    return {file, std::fclose};
}

void Collect(std::FILE* file, int status, Run& run)
{
    // Parent and child share one file offset, which the child's writes have left at the end.
    const bool isRewound = std::fseek(file, 0, SEEK_SET) == 0;
    for (Battle battle; std::fread(&battle, sizeof battle, 1, file) == 1;) {
        run.battles.push_back(battle);
    }
    run.isComplete = isRewound && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace

void PlaySideBySide(std::vector<Run>& runs, unsigned jobs)
{
    Bench::ProcessPool pool(jobs);
    for (Run& run : runs) {
        const std::shared_ptr<std::FILE> file = OpenBattleFile();
        // The job runs in the child during Start, so it may refer to the locals here. The second
        // callback runs later: it keeps the file open with its own copy and refers to the run, so
        // the vector must not grow meanwhile.
        pool.Start([&] { return PlayInto(file.get(), run); },
                   [file, &run](pid_t, int status) { Collect(file.get(), status, run); });
    }
    pool.WaitForAll();
}

} // namespace Campaign
