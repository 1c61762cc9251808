// The base of a plain object of which the running application has one, made on first use and owned by the context.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts {

template <class T>
class Singleton {
public:
    static T& Instance() { return Context::Get<T>(); }
};

} // namespace Games::Scripts
