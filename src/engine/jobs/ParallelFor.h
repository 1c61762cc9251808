// A job that runs one function for every index, in batches, on the worker threads:
//
//     ParallelFor(marks.Length(), 64, [job](int index) { job.Execute(index); }).Wait();
//
// The function may touch only the data that it was handed: never the scene, the context or the log.
#pragma once

#include <functional>
#include <memory>

namespace Engine {

class BatchQueue;

class ParallelFor final {
public:
    // Schedules it. A job of one batch is not worth waking a thread for, and is run by `Wait`.
    ParallelFor(int count, int batchSize, std::function<void(int)> execute);
    // Finishes a job that nobody has waited for, so that none outlives its data.
    ~ParallelFor();
    ParallelFor(const ParallelFor&) = delete;
    ParallelFor& operator=(const ParallelFor&) = delete;

    // Lends a hand until every index is done. Throws what the function threw first, if it did.
    void Wait();

private:
    std::shared_ptr<BatchQueue> _batches;
};

} // namespace Engine
