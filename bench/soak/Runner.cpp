#include "soak/Runner.h"

#include "common/ProcessPool.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace Soak {
namespace {

namespace fs = std::filesystem;

constexpr unsigned HANG_SECONDS = 60;
constexpr const char* TALLY_FILE = "tally";
constexpr const char* FAILURE_FILE = "failure";
constexpr const char* AIM_FILE = "aim";

// Of the trial that this process plays, or belongs to. Its processes share the count of signs of life, and write the
// aim to the trial's folder, where the runner finds it when the trial hangs.
struct Watch {
    fs::path folder;
    std::atomic<std::uint64_t>* signsOfLife = nullptr;
    std::string aim;
};

Watch& TheWatch()
{
    static Watch watch;
    return watch;
}

void StartWatching(const fs::path& folder)
{
    void* shared =
        mmap(nullptr, sizeof(std::atomic<std::uint64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(shared != MAP_FAILED, "the signs of life cannot be shared: {}", strerror(errno));
    TheWatch() = {folder, new (shared) std::atomic<std::uint64_t>(0), {}};
}

std::uint64_t SignsOfLife()
{
    const Watch& watch = TheWatch();
    return watch.signsOfLife != nullptr ? watch.signsOfLife->load(std::memory_order_relaxed) : 0;
}

// Whole or not at all, since a process that the trial forked may write it too.
void WriteAim(const std::string& aim)
{
    const Watch& watch = TheWatch();
    if (watch.folder.empty()) {
        return;
    }
    const fs::path draft = watch.folder / fmt::format("{}-{}", AIM_FILE, getpid());
    std::ofstream(draft) << aim;
    std::error_code error;
    fs::rename(draft, watch.folder / AIM_FILE, error);
}

std::string ReadAim(const fs::path& folder)
{
    std::string aim;
    std::getline(std::ifstream(folder / AIM_FILE), aim, '\0');
    return aim;
}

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
    // A soak that was killed leaves its trials' folders behind, and this process may have the number of one of them.
    fs::remove_all(folder);
    Require(fs::create_directory(folder), "{} is in the way", folder.string());
    // What a killed game leaves among the temporary files then goes with the folder.
    setenv("TMPDIR", folder.c_str(), 1);
    LimitMemory();
    StartWatching(folder);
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
        if (WTERMSIG(status) != SIGALRM) {
            return fmt::format("it crashed: {}", strsignal(WTERMSIG(status)));
        }
        const std::string aim = ReadAim(folder);
        return aim.empty() ? "it hung" : fmt::format("it hung in: {}", aim);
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
    if (std::atomic<std::uint64_t>* signs = TheWatch().signsOfLife) {
        signs->fetch_add(1, std::memory_order_relaxed);
    }
}

Aim::Aim(std::string what) : _before(std::exchange(TheWatch().aim, std::move(what)))
{
    WriteAim(TheWatch().aim);
}

Aim::~Aim()
{
    TheWatch().aim = std::move(_before);
    WriteAim(TheWatch().aim);
}

std::string CurrentAim()
{
    const Watch& watch = TheWatch();
    return watch.folder.empty() ? watch.aim : ReadAim(watch.folder);
}

std::optional<int> AwaitChild(pid_t child)
{
    // Its end is taken from the pending signals, so that it cannot come between a look and a wait.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGCHLD);
    sigset_t before;
    sigprocmask(SIG_BLOCK, &ending, &before);
    // The child's own watchdog has the first word: this one is for a child that outlives it.
    alarm(0);
    constexpr std::chrono::seconds PATIENCE{HANG_SECONDS + HANG_SECONDS / 4};
    constexpr timespec LOOK_EVERY{.tv_sec = 1};

    std::optional<int> result;
    int status = 0;
    std::uint64_t signs = SignsOfLife();
    for (auto lastSign = std::chrono::steady_clock::now();;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        Require(ended >= 0 || errno == EINTR, "a forked process cannot be waited for: {}", strerror(errno));
        if (ended == child) {
            result = status;
            break;
        }
        sigtimedwait(&ending, nullptr, &LOOK_EVERY);
        const auto now = std::chrono::steady_clock::now();
        if (const std::uint64_t latest = SignsOfLife(); latest != signs) {
            signs = latest;
            lastSign = now;
        } else if (now - lastSign > PATIENCE) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    ShowSignOfLife();
    return result;
}

} // namespace Soak
