// The worker threads, which are started as jobs come to need them and sleep in between. The context owns it.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class BatchQueue;

class WorkerPool final {
public:
    // Sets up to that many workers to the batches.
    void Share(const std::shared_ptr<BatchQueue>& batches, int workers);

    int WorkerCount() const { return static_cast<int>(_workers.size()); }

private:
    void Serve(const std::stop_token& stop);
    // Empty once the worker has been told to stop.
    std::shared_ptr<BatchQueue> AwaitWork(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::shared_ptr<BatchQueue>> _requests;
    // Last, so that the threads have ended before what they use does.
    std::vector<std::jthread> _workers;
};

} // namespace Engine
