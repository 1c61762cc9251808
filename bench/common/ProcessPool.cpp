/*
 * Forks a child for each job and keeps its callback under its process id until the child ends.
 * Callbacks run in the parent, inside Start or WaitForAll.
 */
#include "common/ProcessPool.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace Bench {

void ProcessPool::Start(const Work& work, WhenEnded whenEnded)
{
    if (_running.size() >= _mostAtOnce) {
        WaitForOne();
    }
    // Or the child would print again what is still in the buffer.
    std::fflush(stdout);
    const pid_t process = fork();
    if (process < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    }
    if (process == 0) {
        // Exits here so that the child never returns into the caller's loop and starts jobs
        // itself.
        std::exit(work());
    }
    _running.emplace(process, std::move(whenEnded));
}

void ProcessPool::WaitForAll()
{
    while (!_running.empty()) {
        WaitForOne();
    }
}

void ProcessPool::WaitForOne()
{
    int status = 0;
    // Takes whichever child ends first, so every child of this process must come from the pool.
    const pid_t process = wait(&status);
    _running.at(process)(process, status);
    _running.erase(process);
}

} // namespace Bench
