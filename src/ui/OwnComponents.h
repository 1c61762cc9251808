// For the widgets that drive whatever components of a kind stand on their own object.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

template <class T>
std::vector<Handle<T>> OwnComponents(const SceneObject& object)
{
    std::vector<Handle<T>> found;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.emplace_back(match);
        }
    }
    return found;
}

} // namespace Games::Scripts::UI
