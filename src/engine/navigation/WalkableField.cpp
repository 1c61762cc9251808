/*
 * Lends its rectangle to the navigation world while enabled; later changes to it count from the
 * next enabling.
 */
#include "engine/navigation/WalkableField.h"

#include "engine/navigation/NavigationWorld.h"

namespace Engine {

void WalkableField::WhenEnabled()
{
    NavigationWorld::Get().SetField(*this);
}

void WalkableField::WhenDisabled()
{
    NavigationWorld::Get().RemoveField(*this);
}

} // namespace Engine
