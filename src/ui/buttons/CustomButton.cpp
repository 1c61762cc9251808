#include "ui/buttons/CustomButton.h"

namespace Games::Scripts::UI {

void ButtonChangeSprite::ChangeVisual(bool isActive)
{
    btnIm->sprite = isActive ? activeSprite : inActiveSprite;
    btnIm->SetNativeSize();
}

void ButtonChangeActiveObject::ChangeVisual(bool isActive)
{
    if (showInActiveGo) {
        showInActiveGo->SetActive(isActive);
    }
    if (hideInActiveGo) {
        hideInActiveGo->SetActive(!isActive);
    }
}

void CustomButton::WhenStarted()
{
    btn->onClick.AddListener(this, [this] { onClick.Dispatch(); });
}

void CustomButton::SetIsActive(bool value)
{
    isActive = value;
    if (isUseButtonChangeSprite) {
        btnChangeSprite.ChangeVisual(isActive);
    }
    if (isUseButtonChangeActiveObject) {
        btnChangeActiveObject.ChangeVisual(isActive);
    }
    if (isUseButtonChangeTextColor) {
        btnChangeTextColor.ChangeVisual(isActive);
    }
    CustomStatus();
}

} // namespace Games::Scripts::UI
