#include "soak/Runner.h"

#include "common/ProcessPool.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Soak {
namespace {

namespace fs = std::filesystem;

constexpr unsigned HANG_SECONDS = 60;
constexpr const char* TALLY_FILE = "tally";
constexpr const char* FAILURE_FILE = "failure";

// A runaway allocation must fail its trial, and not the machine. The address and thread sanitizers need far more
// address space, and their allocators fail at once under the limit.
void LimitMemory()
{
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
    constexpr rlim_t MOST_BYTES = rlim_t{2} << 30U;
    const rlimit limit{MOST_BYTES, MOST_BYTES};
    setrlimit(RLIMIT_DATA, &limit);
#endif
}

fs::path FolderOf(pid_t process)
{
    return fs::temp_directory_path() / fmt::format("soak-{}", process);
}

int PlayInThisProcess(const Job& job, bool isNarrated)
{
    const fs::path folder = FolderOf(getpid());
    Require(fs::create_directory(folder), "{} is in the way", folder.string());
    // What a killed game leaves among the temporary files then goes with the folder.
    setenv("TMPDIR", folder.c_str(), 1);
    LimitMemory();
    ShowSignOfLife();

    Trial trial{job.seed, folder, isNarrated};
    int status = EXIT_SUCCESS;
    try {
        job.play(trial);
    } catch (const std::exception& error) {
        std::ofstream(folder / FAILURE_FILE) << error.what();
        status = EXIT_FAILURE;
    }
    std::ofstream file(folder / TALLY_FILE);
    for (const auto& [name, count] : trial.tally) {
        file << count << ' ' << name << '\n';
    }
    return status;
}

std::string DescribeFailure(int status, const fs::path& folder)
{
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGALRM ? "it hung" : fmt::format("it crashed: {}", strsignal(WTERMSIG(status)));
    }
    std::string reason = fmt::format("it exited with status {}", WEXITSTATUS(status));
    std::getline(std::ifstream(folder / FAILURE_FILE), reason, '\0');
    return reason;
}

void Collect(const Job& job, int status, const fs::path& folder, Results& results)
{
    if (status != 0) {
        ++results.failures;
        fmt::print("FAILED, seed {1}: {2}\n    scripts/soak --replay {0} --seed {1}\n", job.kind, job.seed,
                   DescribeFailure(status, folder));
    }
    std::ifstream file(folder / TALLY_FILE);
    int count = 0;
    for (std::string name; std::getline(file >> count >> std::ws, name);) {
        results.tally[name] += count;
    }
}

} // namespace

Results RunAll(const std::vector<Job>& jobs, int processCount, bool isNarrated)
{
    Results results;
    Bench::ProcessPool pool(processCount);
    for (const Job& job : jobs) {
        pool.Start([&] { return PlayInThisProcess(job, isNarrated); },
                   [&](pid_t process, int status) {
                       Collect(job, status, FolderOf(process), results);
                       fs::remove_all(FolderOf(process));
                   });
    }
    pool.WaitForAll();
    return results;
}

void ShowSignOfLife()
{
    alarm(HANG_SECONDS);
}

} // namespace Soak
