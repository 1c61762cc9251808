// Does jobs side by side, each in a process of its own, since a process holds one game at a time.
#pragma once

#include <functional>
#include <map>
#include <sys/types.h>

namespace Bench {

class ProcessPool final {
public:
    // Runs in the new process, and returns its exit code.
    using Work = std::function<int()>;
    // Runs in this process, with the status that `wait` gave.
    using WhenEnded = std::function<void(pid_t process, int status)>;

    explicit ProcessPool(std::size_t mostAtOnce) : _mostAtOnce(mostAtOnce) {}

    // Waits first for a job to end, when the pool is full.
    void Start(const Work& work, WhenEnded whenEnded);
    void WaitForAll();

private:
    void WaitForOne();

    std::size_t _mostAtOnce;
    std::map<pid_t, WhenEnded> _running;
};

} // namespace Bench
