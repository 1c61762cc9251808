// One piece of the loader's work, shared by the handles that watch it and by the promise that ends it.
#pragma once

#include "engine/core/Handle.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class LoadStatus { None, Succeeded, Failed };

const char* ToString(LoadStatus status);

struct LoadOperation final {
    struct Listener {
        Lifeline owner;
        std::function<void()> callback;
    };

    void Listen(Lifeline owner, std::function<void()> callback);

    LoadStatus status = LoadStatus::None;
    float progress = 0;
    std::any result;
    std::string error;
    std::vector<Listener> listeners;
};

// The side of an operation that does the work. One that ends unsettled lets go of the listeners, which never run.
class LoadPromise final {
public:
    LoadPromise() = default;
    LoadPromise(LoadPromise&&) = default;
    ~LoadPromise();

    const std::shared_ptr<LoadOperation>& Operation() const { return _operation; }
    void SetProgress(float fraction) const { _operation->progress = fraction; }

    // Succeeds with what the function returns, or fails with what it throws.
    void Settle(const std::function<std::any()>& make) const;
    void Fail(std::string error) const;

private:
    void Complete(LoadStatus status) const;

    std::shared_ptr<LoadOperation> _operation = std::make_shared<LoadOperation>();
};

} // namespace Engine
