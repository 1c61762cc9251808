/*
 * Holds the reason for giving up in the `Context` until `ThrowIfRequested` throws it. A later
 * request replaces the reason, and throwing does not clear it.
 */
#include "engine/application/Abort.h"

#include "engine/core/Context.h"

#include <optional>
#include <stdexcept>

namespace Engine::Abort {
namespace {

struct Pending {
    std::optional<std::string> reason;
};

} // namespace

void Request(std::string reason)
{
    Context::Get<Pending>().reason = std::move(reason);
}

void ThrowIfRequested()
{
    if (const std::optional<std::string>& reason = Context::Get<Pending>().reason) {
        throw std::runtime_error(*reason);
    }
}

} // namespace Engine::Abort
