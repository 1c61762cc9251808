#include "engine/net/Curl.h"

#include "engine/core/Context.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace Engine {

const Curl& Curl::Get()
{
    return Context::Get<Curl>();
}

// The library is never unloaded, so its functions outlast the context.
Curl::Symbol Curl::Find(const char* name)
{
    void* library = dlopen("libcurl.so.4", RTLD_LAZY);
    void* address = library != nullptr ? dlsym(library, name) : nullptr;
    if (address == nullptr) {
        throw std::runtime_error(std::string("The network cannot be used: ") + dlerror());
    }
    return {address};
}

} // namespace Engine
