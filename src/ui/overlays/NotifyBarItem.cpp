/*
 * Takes a row through one use. Made ready, it waits until the bar starts its entrance, and one
 * sequence then slides, pulses, holds and fades it. A second push from newer rows replaces what is
 * left of that sequence with a quicker fade, and both ways end in `Leave`.
 */
#include "ui/overlays/NotifyBarItem.h"

#include "engine/canvas/CanvasTweens.h"
#include "foundation/pool/VelPool.h"
#include "ui/overlays/NotifyBar.h"

namespace Games::Scripts::UI {
namespace {

constexpr float PARKING_X = 10000;
constexpr Vector2 ENTRANCE{900, -150};
constexpr float SLIDE_TIME = 0.3F;
constexpr float PULSE_SCALE = 1.2F;
constexpr float PULSE_TIME = 0.2F;
constexpr float FADE_TIME = 0.3F;

constexpr float ROW_PITCH = 210;
constexpr float MOVE_UP_TIME = 0.2F;
constexpr int MOVES_UNTIL_PUSHED_OUT = 2;
constexpr float PUSHED_OUT_FADE_TIME = 0.1F;

} // namespace

NotifyBarItem& NotifyBarItem::Prepare()
{
    cv->SetAlpha(1);
    _isCompleteMoveShow = false;
    _completeShow = false;
    content->Object().SetLocalScale(1);
    content->SetAnchoredPosition({PARKING_X, _lastPosY});
    Object().SetActive(true);
    return *this;
}

NotifyBarItem& NotifyBarItem::SetTimeShow(float delay)
{
    _timeDelay = delay;
    return *this;
}

NotifyBarItem& NotifyBarItem::ShowNotify()
{
    _countMoveUp = 0;
    _lastPosY = ENTRANCE.y;
    content->Object().SetLocalScale(1);
    content->SetAnchoredPosition(ENTRANCE);

    _sequence.Kill();
    _sequence = Sequence(*this);
    // The row counts as entered after 0.3 s, before its pulse, so the next can follow then. With a
    // delay of 1.5 it is gone after 0.3 + 0.2 + 0.2 + 1.5 + 0.3 = 2.5 s.
    _sequence.Append(Tweens::AnchoredMoveX(*content, 0, SLIDE_TIME))
        .AppendCallback([this] { _isCompleteMoveShow = true; })
        .Append(Tweens::Scale(content->Object(), PULSE_SCALE, PULSE_TIME))
        .Append(Tweens::Scale(content->Object(), 1, PULSE_TIME))
        .AppendInterval(_timeDelay)
        .Append(Tweens::Fade(*cv, 0, FADE_TIME))
        .OnComplete([this] { Leave(); });
    return *this;
}

void NotifyBarItem::MoveUp()
{
    if (!_isCompleteMoveShow || _completeShow) {
        return;
    }
    // From -150 the pushes lead to 60 and then 270. The target is stored, so a push that cuts a
    // move short loses no height.
    _lastPosY += ROW_PITCH;
    _moveUpTween.Kill();
    _moveUpTween = Tweens::AnchoredMoveY(*content, _lastPosY, MOVE_UP_TIME);

    if (++_countMoveUp == MOVES_UNTIL_PUSHED_OUT) {
        // Otherwise the timed fade could also end in `Leave` and return the row twice.
        _sequence.Kill();
        Tweens::Fade(*cv, 0, PUSHED_OUT_FADE_TIME).OnComplete([this] { Leave(); });
    }
}

void NotifyBarItem::Leave()
{
    // A move that is still running would carry on into the row's next use.
    _moveUpTween.Kill();
    _completeShow = true;
    VelPool::DeSpawn(*this);
    NotifyBar::Instance().RemoveNotify(*this);
}

} // namespace Games::Scripts::UI
