// Knows the parents under which screens and popups are created. A manager of the main scene.
#pragma once

#include "foundation/singletons/MonoSingleton.h"

namespace Games::Scripts::UI {

enum class ObjectID { PopupHolder = 0, ScreenHolder = 1 };

struct ObjectType {
    ObjectID type = ObjectID::PopupHolder;
    Handle<SceneObject> transform;
};

class ObjectFinder final : public MonoSingleton<ObjectFinder> {
public:
    // Null when there is no such entry.
    static SceneObject* GetObject(ObjectID t);

    std::vector<ObjectType> objects;
};

} // namespace Games::Scripts::UI
