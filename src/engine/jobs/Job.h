// What the owner of a job on the worker threads holds. `ParallelFor` and `BackgroundJob` differ only in how they
// hand their batches to the workers.
#pragma once

#include <memory>

namespace Engine {

class BatchQueue;

class Job {
public:
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // Runs here whatever no worker has taken yet, until all of it is done. Throws what the work threw first, if it did.
    void Wait();

protected:
    explicit Job(std::shared_ptr<BatchQueue> batches);
    // Finishes a job that nobody has waited for, so that none outlives its data.
    ~Job();

    const std::shared_ptr<BatchQueue>& Batches() const { return _batches; }

private:
    std::shared_ptr<BatchQueue> _batches;
};

} // namespace Engine
