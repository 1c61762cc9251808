// A job that runs one function for every index, in batches, on the worker threads:
//
//     ParallelFor(marks.Length(), 64, [job](int index) { job.Execute(index); }).Wait();
//
// The function may touch only the data that it was handed: never the scene, the context or the log.
#pragma once

#include "engine/jobs/Job.h"

#include <functional>

namespace Engine {

class ParallelFor final : public Job {
public:
    // Schedules it. A job of one batch is not worth waking a thread for, and is run by `Wait`, which lends a hand with
    // the others too.
    ParallelFor(int count, int batchSize, std::function<void(int)> execute);
};

} // namespace Engine
