// One function that runs on a worker thread while the caller goes on, for work that would otherwise hold up a frame:
//
//     BackgroundJob stepping([&world, seconds] { world.Step(seconds); });
//     DrawTheFrame();
//     stepping.Wait();
//
// As with `ParallelFor`, the function may touch only the data that it was handed, and nobody else may touch that data
// until the job has been waited for.
#pragma once

#include <functional>
#include <memory>

namespace Engine {

class BatchQueue;

class BackgroundJob final {
public:
    explicit BackgroundJob(std::function<void()> work);
    // Finishes a job that nobody has waited for, so that none outlives its data.
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Runs the work here if no worker has taken it yet. Throws what the work threw, if it did.
    void Wait();

private:
    std::shared_ptr<BatchQueue> _work;
};

} // namespace Engine
