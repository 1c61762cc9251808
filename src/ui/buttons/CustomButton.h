// Gives the button on its object an active and an inactive look. The look is all that changes: it clicks either way.
// Add it after the button.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class IBaseButton {
public:
    virtual ~IBaseButton() = default;

    virtual void ChangeVisual(bool isActive) = 0;
};

struct ButtonChangeSprite final : IBaseButton {
    void ChangeVisual(bool isActive) override;

    Handle<Image> btnIm;
    Sprite activeSprite;
    Sprite inActiveSprite;
};

struct ButtonChangeActiveObject final : IBaseButton {
    void ChangeVisual(bool isActive) override;

    // The first shows while the button is active and the second while it is not. Either may be empty.
    Handle<SceneObject> showInActiveGo;
    Handle<SceneObject> hideInActiveGo;
};

struct ButtonChangeTextColor final : IBaseButton {
    void ChangeVisual(bool isActive) override { btnTxt->color = isActive ? activeColor : inActiveColor; }

    Handle<Label> btnTxt;
    Color activeColor;
    Color inActiveColor;
};

class CustomButton : public Component {
public:
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);

    Signal<> onClick;

    Handle<Button> btn;
    bool isUseButtonChangeSprite = false;
    ButtonChangeSprite btnChangeSprite;
    bool isUseButtonChangeActiveObject = false;
    ButtonChangeActiveObject btnChangeActiveObject;
    bool isUseButtonChangeTextColor = false;
    ButtonChangeTextColor btnChangeTextColor;
    bool isActive = false;

protected:
    void WhenAttached() override { btn = Object().Find<Button>(); }
    void WhenStarted() override;

    // For a look of a subclass's own; runs after the others have changed.
    virtual void CustomStatus() {}
};

} // namespace Games::Scripts::UI
