// The loader's handle of one load. A load never completes in the frame in which it was started. Copies of a handle
// watch the same load; a default one is not valid and never completes.
#pragma once

#include "engine/assets/LoadOperation.h"
#include "engine/routines/Waits.h"

#include <variant>

namespace Engine {

// T is the result; work that has none leaves it out.
template <class T = std::monostate>
class LoadHandle final {
public:
    using Callback = std::function<void(const LoadHandle&)>;

    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<LoadOperation> operation) : _operation(std::move(operation)) {}

    bool IsValid() const { return _operation != nullptr; }
    LoadStatus Status() const { return IsValid() ? _operation->status : LoadStatus::None; }
    bool IsDone() const { return Status() != LoadStatus::None; }
    bool HasSucceeded() const { return Status() == LoadStatus::Succeeded; }
    // From 0 to 1.
    float CompletedFraction() const { return IsValid() ? _operation->progress : 0; }

    // Empty unless the load has succeeded.
    T Result() const { return HasSucceeded() ? std::any_cast<T>(_operation->result) : T{}; }
    // Empty unless it has failed.
    std::string Error() const { return IsValid() ? _operation->error : std::string(); }

    // Callbacks run in the order of their adding when the load succeeds or fails, or at once when it already has. One
    // whose owner has been destroyed does not run.
    void OnCompleted(const Tracked* owner, Callback callback) const { Listen(owner->Life(), std::move(callback)); }
    void OnCompleted(Callback callback) const { Listen({}, std::move(callback)); }

    // A load that completes with this one: with what `step` makes of this handle, or failing with what it throws.
    template <class Step>
    auto Then(Step step) const
    {
        const auto promise = std::make_shared<LoadPromise>();
        OnCompleted([promise, step](const LoadHandle& done) { promise->Settle([&] { return std::any(step(done)); }); });
        return LoadHandle<std::invoke_result_t<Step, const LoadHandle&>>(promise->Operation());
    }

    // Makes this handle invalid. What was loaded stays loaded for as long as the application runs.
    void Release() { _operation.reset(); }

    // `co_await handle` waits until it is done, whether it succeeds or fails.
    Until operator co_await() const
    {
        return Until([handle = *this] { return handle.IsDone(); });
    }

private:
    void Listen(const Lifeline& owner, Callback callback) const
    {
        if (IsValid()) {
            _operation->Listen(owner, [handle = *this, callback = std::move(callback)] { callback(handle); });
        }
    }

    std::shared_ptr<LoadOperation> _operation;
};

} // namespace Engine
