/*
 * Answers which scene object stands behind an id, by searching the singleton's list on each call.
 */
#include "ui/views/ObjectFinder.h"

#include "foundation/helpers/FindBy.h"

namespace Games::Scripts::UI {

SceneObject* ObjectFinder::GetObject(ObjectID t)
{
    const ObjectType* entry = FindBy(Instance().objects, &ObjectType::type, t);
    return entry != nullptr ? entry->transform.Get() : nullptr;
}

} // namespace Games::Scripts::UI
