// Remembers one use of a pooled object. A handle cannot tell that its target has gone back to the pool and come out as
// someone else; whoever waits on a pooled object, or aims at one, keeps one of these as well.
#pragma once

#include "foundation/pool/VelPool.h"

namespace Games::Scripts {

class PooledUse final {
public:
    PooledUse() = default;
    explicit PooledUse(const SceneObject& clone) : _clone(clone), _reuseCount(VelPool::ReuseCount(clone)) {}
    explicit PooledUse(const Component& clone) : PooledUse(clone.Object()) {}

    // False from the moment that the object is returned, deactivated or destroyed, and through all its later uses.
    bool IsCurrent() const { return _clone && _clone->IsActiveSelf() && VelPool::ReuseCount(*_clone) == _reuseCount; }

    bool operator==(const PooledUse&) const = default;

private:
    Handle<const SceneObject> _clone;
    unsigned _reuseCount = 0;
};

} // namespace Games::Scripts
