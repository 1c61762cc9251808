/*
 * Decides for each pair of neighbours whether Bullet looks for contacts. Pairs of boxes that a
 * face clearly separates lose their contact data, and other pairs with an active member go to
 * Bullet's default callback.
 */
#include "engine/physics/NearPairs.h"

#include <memory>

namespace Engine {
namespace {

// Contacts outlast a gap of this width, so that a box at rest keeps those that hold it.
constexpr float KEPT_GAP = 0.02F;

const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy)
{
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

bool IsBox(const btCollisionObject& object)
{
    return object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

btVector3 HalfSizeOf(const btCollisionObject& box)
{
    const auto& shape = *static_cast<const btBoxShape*>(box.getCollisionShape());
    // Bullet stores the half extents less the margin, so adding it back gives the full half size.
    return shape.getHalfExtentsWithoutMargin() + btVector3(1, 1, 1) * shape.getMarginNV();
}

// Tests only the three face directions of the first box, which is why the caller asks both ways
// round. Two upright unit boxes with centres 1.5 apart along x have a reach of 1 and a gap of 0.5,
// so they count as separate; at 1.01 the gap of 0.01 is within KEPT_GAP.
bool IsBeyondAFace(const btCollisionObject& box, const btCollisionObject& other)
{
    const btTransform relative = box.getWorldTransform().inverseTimes(other.getWorldTransform());
    const btVector3 reach = HalfSizeOf(box) + relative.getBasis().absolute() * HalfSizeOf(other);
    const btVector3 gap = relative.getOrigin().absolute() - reach;
    return gap[gap.maxAxis()] > KEPT_GAP;
}

} // namespace

void CollideNearPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info)
{
    const btCollisionObject& a = ObjectOf(*pair.m_pProxy0);
    const btCollisionObject& b = ObjectOf(*pair.m_pProxy1);
    // Returning here leaves the contacts of two sleeping bodies as they are.
    if (!a.isActive() && !b.isActive()) {
        return;
    }
    if (!IsBox(a) || !IsBox(b) || (!IsBeyondAFace(a, b) && !IsBeyondAFace(b, a))) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    } else if (pair.m_algorithm != nullptr) {
        // The memory belongs to the dispatcher, so the object is destroyed in place and its memory
        // handed back. The null pointer makes Bullet create a new algorithm if the pair comes
        // close again.
        std::destroy_at(pair.m_algorithm);
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
    }
}

} // namespace Engine
