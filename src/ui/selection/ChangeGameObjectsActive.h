// A view with an active state, and the kind that shows or hides a list of objects with it.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class BaseChangeActiveView : public Component {
public:
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void ChangeView(bool enable) = 0;

    bool isActive = false;
};

struct GameObjectChangeActive {
    Handle<SceneObject> obj;
    bool isActiveOnViewActive = true;

    void ChangeView(bool isViewActive) const { obj->SetActive(isViewActive == isActiveOnViewActive); }
};

class ChangeGameObjectsActive final : public BaseChangeActiveView {
public:
    bool IsActive() const override { return isActive; }
    void ChangeView(bool enable) override { SetIsActive(enable); }

    void SetIsActive(bool value) override
    {
        isActive = value;
        for (const GameObjectChangeActive& item : items) {
            item.ChangeView(value);
        }
    }

    std::vector<GameObjectChangeActive> items;
};

} // namespace Games::Scripts::UI
