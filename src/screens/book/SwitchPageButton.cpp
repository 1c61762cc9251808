/*
 * Dresses a tab and slides it between a raised and a sunken place as its page is opened or left.
 */
#include "screens/book/SwitchPageButton.h"

#include "engine/canvas/CanvasTweens.h"

namespace Games::Scripts::UI {
namespace {

constexpr float SUNKEN_Y = -16;
constexpr Color DIMMED = Color::Hex(0xC8C2E2);
constexpr float SLIDE_TIME = 0.15F;

} // namespace

void SwitchPageButton::SetUp(Sprite bgSprite, Callback onClick)
{
    bg->sprite = bgSprite;
    // Setting a tab up again must not leave the former callback to run beside the new one.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, [onClick = std::move(onClick)] { InvokeIfSet(onClick); });
}

void SwitchPageButton::SetSelected(bool isSelected) const
{
    bg->color = isSelected ? Colors::WHITE : DIMMED;
    Tweens::KillAll(bg->Object());
    Tweens::AnchoredMoveY(bg->Rectangle(), isSelected ? 0 : SUNKEN_Y, SLIDE_TIME).Unscaled();
}

} // namespace Games::Scripts::UI
