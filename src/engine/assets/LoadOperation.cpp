/*
 * Records how a load ends and tells those who wait for it. The promise and the handles share one
 * operation: Listen stores callbacks until the promise completes it, and runs later ones at once.
 */
#include "engine/assets/LoadOperation.h"

#include "engine/core/Log.h"

#include <utility>

namespace Engine {

const char* ToString(LoadStatus status)
{
    switch (status) {
    case LoadStatus::Succeeded: return "Succeeded";
    case LoadStatus::Failed: return "Failed";
    default: return "None";
    }
}

void LoadOperation::Listen(Lifeline owner, std::function<void()> callback)
{
    if (status == LoadStatus::None) {
        listeners.push_back({std::move(owner), std::move(callback)});
    } else {
        callback();
    }
}

// Listeners hold handles to the operation, so they would keep it alive for good.
LoadPromise::~LoadPromise()
{
    // Null in a promise that has been moved from, as happens when StartLoad hands it to the
    // routine.
    if (_operation) {
        _operation->listeners.clear();
    }
}

void LoadPromise::Settle(const std::function<std::any()>& make) const
{
    try {
        _operation->result = make();
    } catch (const std::exception& error) {
        Fail(error.what());
        return;
    }
    // Outside the try block, so that nothing thrown from here on can turn a success into a
    // failure.
    Complete(LoadStatus::Succeeded);
}

void LoadPromise::Fail(std::string error) const
{
    _operation->error = std::move(error);
    Complete(LoadStatus::Failed);
}

void LoadPromise::Complete(LoadStatus status) const
{
    // The outcome is set before the listeners run, so they see a finished load, and a callback
    // that they add runs at once.
    _operation->status = status;
    _operation->progress = 1;
    // Taking the list out first leaves the operation without listeners and lets callbacks use it
    // freely during the loop.
    for (const LoadOperation::Listener& listener : std::exchange(_operation->listeners, {})) {
        if (!listener.owner.HasEnded()) {
            Guarded(listener.callback);
        }
    }
}

} // namespace Engine
