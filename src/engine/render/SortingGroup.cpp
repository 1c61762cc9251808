/*
 * Keeps the group registered with the stage for just as long as it is enabled.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/drawing/Stage.h"

namespace Engine {

void SortingGroup::WhenEnabled()
{
    Stage::Get().Add(*this);
}

void SortingGroup::WhenDisabled()
{
    Stage::Get().Remove(*this);
}

} // namespace Engine
