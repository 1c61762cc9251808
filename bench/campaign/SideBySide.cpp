#include "campaign/SideBySide.h"

#include <fmt/core.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace Campaign {
namespace {

static_assert(std::is_trivially_copyable_v<Battle>);

struct Job {
    Run* run;
    // Nameless, and shared with the child, which writes its battles there.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> battles;
};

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

void Start(Run& run, std::map<pid_t, Job>& running)
{
    Job job{&run, {std::tmpfile(), std::fclose}};
    const pid_t child = job.battles ? fork() : -1;
    if (child < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot start a run");
    }
    if (child == 0) {
        _exit(PlayInto(job.battles.get(), run));
    }
    running.emplace(child, std::move(job));
}

void FinishOne(std::map<pid_t, Job>& running)
{
    int status = 0;
    const pid_t child = wait(&status);
    const Job& job = running.at(child);

    std::rewind(job.battles.get());
    for (Battle battle; std::fread(&battle, sizeof battle, 1, job.battles.get()) == 1;) {
        job.run->battles.push_back(battle);
    }
    job.run->isComplete = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    running.erase(child);
}

} // namespace

void PlaySideBySide(std::vector<Run>& runs, unsigned jobs)
{
    std::map<pid_t, Job> running;
    for (Run& run : runs) {
        if (running.size() >= jobs) {
            FinishOne(running);
        }
        Start(run, running);
    }
    while (!running.empty()) {
        FinishOne(running);
    }
}

} // namespace Campaign
