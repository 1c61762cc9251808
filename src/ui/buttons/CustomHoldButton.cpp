#include "ui/buttons/CustomHoldButton.h"

namespace Games::Scripts::UI {

void CustomHoldButton::WhenEnabled()
{
    SetIsInteractable(isInteractable);
    _holdCt.Stop();
}

void CustomHoldButton::SetIsInteractable(bool value)
{
    isInteractable = value;
    const std::size_t look = isInteractable ? 0 : 1;
    if (isUseColor) {
        btnIm->color = btnColors[look];
    }
    if (isUseSprite) {
        btnIm->sprite = btnSprites[look];
    }
}

void CustomHoldButton::OnPointerDown(const PointerEvent& /*event*/)
{
    _isUpgraded = false;
    _isPointerDown = true;
    if (!_holdCt.IsRunning()) {
        _holdCt = StartRoutine(IEHold());
    }
}

void CustomHoldButton::OnPointerUp(const PointerEvent& /*event*/)
{
    _isPointerDown = false;
    _holdCt.Stop();
}

void CustomHoldButton::OnClick(const PointerEvent& /*event*/)
{
    if (!_isUpgraded) {
        Dispatch();
    }
    _holdCt.Stop();
}

Routine CustomHoldButton::IEHold()
{
    co_await Seconds(timeCdCallClick2);
    while (_isPointerDown) {
        Dispatch();
        co_await Seconds(timeCdCallClick2);
    }
}

void CustomHoldButton::Dispatch()
{
    if (isInteractable) {
        _isUpgraded = true;
        onClick.Dispatch();
    }
}

} // namespace Games::Scripts::UI
