// Reports, late in every frame in which the pointer was released, which control is selected (null for none).
#pragma once

#include "engine/input/Input.h"
#include "engine/signal/Signal.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class EventSystemEvents final : public Component {
public:
    static inline const StaticSignal<SceneObject*> OnSelectionUpdated;

private:
    void LateUpdate() override
    {
        if (Input::WasPointerReleased()) {
            OnSelectionUpdated.Dispatch(Input::SelectedObject());
        }
    }
};

} // namespace Games::Scripts::UI
