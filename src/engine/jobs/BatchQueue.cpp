/*
 * Threads claim batches through an atomic counter, so none runs twice, and a latch counts those
 * that have ended, failed ones included.
 */
#include "engine/jobs/BatchQueue.h"

#include <algorithm>

namespace Engine {

// Ten indexes in batches of 4 make (10 - 1) / 4 + 1 = 3 batches, the last with 2.
BatchQueue::BatchQueue(int count, int batchSize, std::function<void(int)> execute)
    : _count(count),
      _batchSize(std::max(batchSize, 1)),
      _batchCount(count > 0 ? (count - 1) / _batchSize + 1 : 0),
      _execute(std::move(execute)),
      _unfinished(_batchCount)
{
}

void BatchQueue::Work()
{
    for (int batch = _nextBatch++; batch < _batchCount; batch = _nextBatch++) {
        Run(batch);
        _unfinished.count_down();
    }
}

void BatchQueue::Finish()
{
    Work();
    _unfinished.wait();
}

void BatchQueue::ThrowFailure() const
{
    if (_failure) {
        std::rethrow_exception(_failure);
    }
}

void BatchQueue::Run(int batch)
{
    const int first = batch * _batchSize;
    const int end = first + std::min(_batchSize, _count - first);
    // An exception ends its own batch only, and is caught here so that Work still counts that
    // batch down.
    try {
        for (int index = first; index < end; ++index) {
            _execute(index);
        }
    } catch (...) {
        const std::scoped_lock lock(_failureMutex);
        if (!_failure) {
            _failure = std::current_exception();
        }
    }
}

} // namespace Engine
