/*
 * Waits on unscaled time, then despawns itself, once for each start of the routine.
 */
#include "foundation/behaviours/AutoDisableObject.h"

#include "foundation/pool/VelPool.h"

namespace Games::Scripts {

Routine AutoDisableObject::IEReturnToPool()
{
    co_await UnscaledSeconds(showTime);
    VelPool::DeSpawn(*this);
}

} // namespace Games::Scripts
