/*
 * Keeps a face's count and its printed number in step and blinks that number. The number's
 * renderer may be missing, in which case the count is still kept; the icon's renderer must be
 * there.
 */
#include "battle/dice/SideData.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/Tweens.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr float FLASH_TIME = 0.08F;

} // namespace

void SideData::SetCount(int count)
{
    _count = count;
    if (countTxt) {
        countTxt->SetText(std::to_string(count));
    }
}

void SideData::SetIcon(Sprite icon) const
{
    sideSprites->sprite = icon;
}

void SideData::FlashCount()
{
    if (!countTxt) {
        return;
    }
    // Ends a running blink first, so that the colour read below is the resting one and not a shade
    // of green that would then stick.
    _flash.Complete();
    TextRenderer& text = *countTxt;
    _flash = Tweens::FromTo(text, text.color, Colors::GREEN, FLASH_TIME, [&text](Color color) { text.color = color; })
                 .SetLoops(2, LoopType::Yoyo)
                 .Unscaled();
}

} // namespace Games::Scripts::Core::Battle
