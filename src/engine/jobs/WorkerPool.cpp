/*
 * Share queues one request per wanted worker, and each worker takes a request and works on its
 * batches until none is left to claim. The lock guards the requests but not _workers, so only one
 * thread at a time may call Share.
 */
#include "engine/jobs/WorkerPool.h"

#include "engine/jobs/BatchQueue.h"

#include <algorithm>

namespace Engine {

void WorkerPool::Share(const std::shared_ptr<BatchQueue>& batches, int workers)
{
    // The core count may be reported as 0, which still gives one worker.
    const int spareCores = std::max(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1);
    const int wanted = std::min(workers, spareCores);
    while (WorkerCount() < wanted) {
        _workers.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
    {
        const std::scoped_lock lock(_mutex);
        _requests.insert(_requests.end(), static_cast<std::size_t>(wanted), batches);
    }
    _wake.notify_all();
}

void WorkerPool::Serve(const std::stop_token& stop)
{
    while (const std::shared_ptr<BatchQueue> batches = AwaitWork(stop)) {
        batches->Work();
    }
}

std::shared_ptr<BatchQueue> WorkerPool::AwaitWork(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    // After a stop this still returns true while requests remain, so they are served before the
    // threads end.
    if (!_wake.wait(lock, stop, [this] { return !_requests.empty(); })) {
        return nullptr;
    }
    std::shared_ptr<BatchQueue> batches = std::move(_requests.front());
    _requests.pop_front();
    return batches;
}

} // namespace Engine
