// One function that runs on a worker thread while the caller goes on, for work that would otherwise hold up a frame:
//
//     BackgroundJob stepping([&world, seconds] { world.Step(seconds); });
//     DrawTheFrame();
//     stepping.Wait();
//
// As with `ParallelFor`, the function may touch only the data that it was handed, and nobody else may touch that data
// until the job has been waited for.
#pragma once

#include "engine/jobs/Job.h"

#include <functional>

namespace Engine {

class BackgroundJob final : public Job {
public:
    // Hands the function to a worker at once; `Wait` runs it here if none has taken it yet.
    explicit BackgroundJob(std::function<void()> work);
};

} // namespace Engine
