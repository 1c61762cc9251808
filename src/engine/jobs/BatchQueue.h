// The batches of one parallel job, which any number of threads take in turn. The job and its workers share it.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <latch>
#include <mutex>

namespace Engine {

class BatchQueue final {
public:
    BatchQueue(int count, int batchSize, std::function<void(int)> execute);

    int BatchCount() const { return _batchCount; }

    // Runs batches until none is left to take.
    void Work();
    // The same, and then waits for those that other threads are still running.
    void Finish();
    // Only once it is finished.
    void ThrowFailure() const;

private:
    void Run(int batch);

    const int _count;
    const int _batchSize;
    const int _batchCount;
    const std::function<void(int)> _execute;

    std::atomic<int> _nextBatch = 0;
    std::latch _unfinished;
    std::mutex _failureMutex;
    std::exception_ptr _failure;
};

} // namespace Engine
