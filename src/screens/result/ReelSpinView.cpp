/*
 * Scrolls a column of cells by hand each frame, then lines them up and bounces the content.
 * StartSpin keeps a single Spin routine, which moves the cells through Scroll and finishes with
 * Settle and the callback that Init stored.
 */
#include "screens/result/ReelSpinView.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "foundation/helpers/GameExtension.h"

namespace Games::Scripts::UI {
namespace {

constexpr float SPIN_TIME = 2;
constexpr float SETTLE_DIP = -100;
constexpr float DIP_TIME = 0.4F;
constexpr float RETURN_TIME = 0.25F;

} // namespace

void ReelSpinView::Init(Callback onComplete)
{
    _actionComplete = std::move(onComplete);
    aniShow->Play(SHOW_STATE);
    StartSpin(SPIN_TIME);
}

void ReelSpinView::StartSpin(float duration)
{
    // Two spins at once would both move the same cells, so the earlier one ends first.
    _coroutine.Stop();
    _coroutine = StartRoutine(Spin(duration));
}

Routine ReelSpinView::Spin(float duration)
{
    if (rects.empty()) {
        co_return;
    }
    for (float elapsed = 0; elapsed < duration;) {
        const float distance = speed * speedCurve.At(Clamp01(elapsed / duration)) * Time::UnscaledDeltaTime();
        for (const Handle<LayoutRect>& cell : rects) {
            Scroll(*cell, distance);
        }
        elapsed += Time::UnscaledDeltaTime();
        co_await NextFrame();
    }
    Settle();
    InvokeIfSet(_actionComplete);
}

void ReelSpinView::Scroll(LayoutRect& cell, float distance) const
{
    float y = cell.AnchoredPosition().y - distance;
    // A cell that has left the bottom goes up by the height of the whole column. With five cells
    // of 200, -203 becomes 797: the 3 it overshot is kept, so the spacing stays even.
    if (y <= -iconHeight) {
        y += iconHeight * static_cast<float>(rects.size());
        auto* image = cell.Object().Find<Image>();
        if (image != nullptr && !sprites.empty()) {
            image->sprite = GameExtension::GetRandom(sprites);
        }
    }
    cell.SetAnchoredY(y);
}

void ReelSpinView::Settle()
{
    // Cells return to list order, whichever was lowest when the spin ended: 0, 200, 400 and so on.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        rects[i]->SetAnchoredPosition({0, iconHeight * static_cast<float>(i)});
    }
    _sequence.Kill();
    _sequence = Sequence(*this);
    _sequence.Append(Tweens::AnchoredMoveY(*content, SETTLE_DIP, DIP_TIME).SetEase(Ease::OutBack))
        .Append(Tweens::AnchoredMoveY(*content, 0, RETURN_TIME).SetEase(Ease::OutBack))
        .Unscaled();
}

} // namespace Games::Scripts::UI
