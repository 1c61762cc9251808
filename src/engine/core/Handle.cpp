/*
 * Throws the error that dereferencing an empty handle ends in.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

namespace Engine {

void ThrowEmptyHandle()
{
    throw std::logic_error("An empty handle was used: its object was never set or has been destroyed");
}

} // namespace Engine
