#include "ui/loading/LoadingAnimation.h"

#include "engine/canvas/CanvasTweens.h"
#include "foundation/time/Executors.h"

namespace Games::Scripts::UI {
namespace {

constexpr float LOCKED_ANGLE = 90;

} // namespace

LoadingAnimation& LoadingAnimation::Create()
{
    _onStartShow = _onHiddenScreen = _onStartHideLoading = _onCompleteLoading = nullptr;
    TakeOpenPose();
    return *this;
}

void LoadingAnimation::StartShowShortTime()
{
    BeginShow();
    _openSeq = Sequence(*this);
    _openSeq.AppendCallback([this] { InvokeIfSet(_onStartShow); })
        .Append(MoveDoors(0))
        .AppendCallback([this] { InvokeIfSet(_onHiddenScreen); })
        .Append(TurnCircle(LOCKED_ANGLE))
        .Append(LightOff())
        .AppendInterval(timeDelayWaitOnRotateComplete)
        .Append(LightOn())
        .Join(TurnCircle(0))
        .AppendCallback([this] { InvokeIfSet(_onStartHideLoading); })
        .Append(MoveDoors(doorStartPos))
        .OnComplete([this] { EndShow(); });
}

void LoadingAnimation::StartShowLongTime()
{
    BeginShow();
    _showCt = Executors::RunCoroutineWithReturn(IEShowLongTime());
}

Routine LoadingAnimation::IEShowLongTime()
{
    _closeSeq = Sequence(*this);
    co_await _closeSeq.AppendCallback([this] { InvokeIfSet(_onStartShow); })
        .Append(MoveDoors(0))
        .AppendInterval(timeWait1)
        .Append(TurnCircle(LOCKED_ANGLE))
        .AppendInterval(timeWait1)
        .AppendCallback([this] { InvokeIfSet(_onHiddenScreen); })
        .Append(LightOff());

    co_await Until([this] { return _funcLoadingComplete(); });

    _openSeq = Sequence(*this);
    co_await _openSeq.Append(LightOn())
        .AppendInterval(timeWait1)
        .Append(TurnCircle(0))
        .AppendInterval(timeWait1)
        .AppendCallback([this] { InvokeIfSet(_onStartHideLoading); })
        .Append(MoveDoors(doorStartPos));

    EndShow();
}

void LoadingAnimation::Close()
{
    Executors::StopIEnumerator(_showCt);
    Object().SetActive(false);
}

void LoadingAnimation::BeginShow()
{
    Object().SetActive(true);
    Executors::StopIEnumerator(_showCt);
    _openSeq.Kill();
    _closeSeq.Kill();
    TakeOpenPose();
}

void LoadingAnimation::EndShow() const
{
    // Before the callback, which may begin the next show.
    Object().SetActive(false);
    InvokeIfSet(_onCompleteLoading);
}

void LoadingAnimation::TakeOpenPose() const
{
    leftTrs->SetAnchoredX(doorStartPos);
    rightTrs->SetAnchoredX(-doorStartPos);
    middleCircleTrs->Object().SetLocalRotation({});
    clockCircleIm->SetFillAmount(1);
    middleLightIm->SetAlpha(1);
}

Sequence LoadingAnimation::MoveDoors(float leftX) const
{
    return Sequence(*this)
        .Append(Tweens::AnchoredMoveX(*leftTrs, leftX, timeMoveDoor))
        .Join(Tweens::AnchoredMoveX(*rightTrs, -leftX, timeMoveDoor));
}

Tween LoadingAnimation::TurnCircle(float degrees) const
{
    return Tweens::LocalRotate(middleCircleTrs->Object(), {0, 0, degrees}, timeRotateCircle);
}

Sequence LoadingAnimation::LightOff() const
{
    return Sequence(*this)
        .Append(Tweens::FillAmount(*clockCircleIm, 0, timeClockFillAmount))
        .Append(Tweens::Fade(*middleLightIm, 0, timeFading));
}

Sequence LoadingAnimation::LightOn() const
{
    return Sequence(*this)
        .Append(Tweens::Fade(*middleLightIm, 1, timeFading))
        .Append(Tweens::FillAmount(*clockCircleIm, 1, timeClockFillAmount));
}

} // namespace Games::Scripts::UI
