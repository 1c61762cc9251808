/*
 * Runs one tutorial step: the spotlight closes in on the target, then the text fades in and an
 * arrow travels the given points over and over. Closing the step opens the spotlight, fades the
 * text and switches the object off. The arrow's loop and the closing share one handle, so each
 * start ends whatever ran before.
 */
#include "ui/tutorial/TutorialFocusItem.h"

#include "engine/canvas/CanvasTweens.h"

namespace Games::Scripts::UI {
namespace {

constexpr float FADE_TIME = 0.2F;
constexpr float SHORT_PAUSE = 0.2F;
constexpr float LONG_PAUSE = 0.4F;
constexpr float PAUSE_BETWEEN_LOOPS = 1;
constexpr float TEXT_FADE_OUT_TIME = 0.3F;

} // namespace

void TutorialFocusItem::ShowViews(Vector3 position, Vector2 size, std::vector<Vector3> blockPositions)
{
    Object().SetActive(true);
    // The closing of the step before would otherwise hide this one.
    StopArrow();
    focusItem->ShowViews(position, size).OnComplete([this, points = std::move(blockPositions)] {
        arrow->SetActive(true);
        ShowArrows(points);
    });
}

void TutorialFocusItem::ShowArrows(const std::vector<Vector3>& blockPositions)
{
    arrowGroup->SetAlpha(0);
    Tweens::Fade(*textGroup, 1, FADE_TIME);
    _moveArrowSeq.Kill();
    // With no points the text still fades in, but the arrow stays transparent.
    if (blockPositions.empty()) {
        return;
    }
    arrow->SetPosition(blockPositions.front());

    // With a `timeMove` of 0.5, four points take 2 s; the pauses and fades add 2.4 s to each loop.
    const float pathTime = timeMove * static_cast<float>(blockPositions.size());
    _moveArrowSeq = Sequence(*this);
    _moveArrowSeq.AppendInterval(SHORT_PAUSE)
        .AppendCallback([this, start = blockPositions.front()] {
            arrow->SetActive(true);
            arrow->SetPosition(start);
            arrowGroup->SetAlpha(0);
        })
        .AppendInterval(LONG_PAUSE)
        .Append(Tweens::Fade(*arrowGroup, 1, FADE_TIME))
        .Append(Tweens::Path(*arrow, blockPositions, pathTime).SetEase(Ease::Linear))
        .AppendInterval(LONG_PAUSE)
        .Append(Tweens::Fade(*arrowGroup, 0, FADE_TIME))
        .AppendInterval(PAUSE_BETWEEN_LOOPS)
        .SetLoops(Tween::FOREVER);
}

void TutorialFocusItem::CloseCompleteStep()
{
    StopArrow();
    _moveArrowSeq = Sequence(*this);
    _moveArrowSeq.Append(focusItem->CloseToComplete())
        .AppendInterval(SHORT_PAUSE)
        .Append(Tweens::Fade(*textGroup, 0, TEXT_FADE_OUT_TIME))
        .OnComplete([this] { Object().SetActive(false); });
}

void TutorialFocusItem::FailOnTutorial() const
{
    mainTitleTxt->SetText("Oh no!!");
    descriptionTxt->SetText("Try again");
}

void TutorialFocusItem::StopArrow()
{
    _moveArrowSeq.Kill();
    arrow->SetActive(false);
}

} // namespace Games::Scripts::UI
