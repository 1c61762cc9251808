/*
 * Answers what the groups on scene objects permit. A disabled group counts as none. AlphaOf looks
 * at one object alone, while AllowsInteraction climbs towards the root until a group refuses.
 */
#include "engine/canvas/UiGroup.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void UiGroup::SetAlpha(float alpha)
{
    _alpha = Clamp01(alpha);
}

float UiGroup::AlphaOf(const SceneObject& object)
{
    const UiGroup* group = object.Find<UiGroup>();
    return group != nullptr && group->IsEnabled() ? group->_alpha : 1;
}

bool UiGroup::AllowsInteraction(const SceneObject& object)
{
    const UiGroup* group = object.Find<UiGroup>();
    if (group != nullptr && group->IsEnabled() && !group->_isInteractable) {
        return false;
    }
    return object.Parent() == nullptr || AllowsInteraction(*object.Parent());
}

} // namespace Engine
