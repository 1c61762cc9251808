/*
 * Puts the cover up, runs the caller's switch and waits for the predicate, then dissolves the
 * cover and reports completion. Without the flash the same steps run with no cover and no
 * dissolve. The callbacks live on the one instance, so a new request replaces those of the one it
 * cuts short.
 */
#include "ui/transitions/FlashPanelMediator.h"

#include "engine/tween/Tweens.h"
#include "foundation/helpers/GameExtension.h"

namespace Games::Scripts::UI {

FlashPanelMediator& FlashPanelMediator::OpenWithPredicate(Predicate predicate, Callback callBack,
                                                          Callback completeCallBack)
{
    FlashPanelMediator& mediator = Instance();
    mediator._callback = std::move(callBack);
    mediator._completeCallback = std::move(completeCallBack);
    return mediator.ShowFlash(std::move(predicate));
}

FlashPanelMediator& FlashPanelMediator::ShowFlash(Predicate predicate)
{
    GameExtension::Show(*this);
    if (isUseFlash) {
        _currentMat = GameExtension::GetRandom(imMats);
        flashIm->material = _currentMat;
        ShowCover();
    }
    _routine.Stop();
    _routine = StartRoutine(IEFlash(std::move(predicate)));
    return *this;
}

Routine FlashPanelMediator::IEFlash(Predicate predicate)
{
    if (isUseFlash) {
        co_await NextFrame();
    }
    // Even without a flash one frame passes, so that `ShowFlash` has stored the handle before it
    // is read here.
    co_await NextFrame();

    // A switch that throws must not take the uncovering with it.
    const RoutineHandle self = _routine;
    Guarded([this] { InvokeIfSet(_callback); });
    co_await Until(std::move(predicate));

    // The callback may itself have asked for the next transition.
    if (self == _routine) {
        RunFlash();
    }
}

void FlashPanelMediator::RunFlash()
{
    if (!isUseFlash) {
        Finish();
        return;
    }
    ShowCover();
    // A battle begins paused, and must show all the same.
    _seq = DoMatProgress(1, timeFadeIn).Unscaled().OnComplete([this] { Finish(); });
}

void FlashPanelMediator::ShowCover() const
{
    GameExtension::Show(*flashIm);
    // An older dissolve would go on raising the progress and then hide the new cover.
    _seq.Kill();
    SetMatProgress(0);
}

void FlashPanelMediator::Finish()
{
    if (flashIm) {
        GameExtension::Hide(*flashIm);
    }
    InvokeIfSet(_completeCallback);
}

void FlashPanelMediator::SetMatProgress(float v) const
{
    if (_currentMat) {
        _currentMat->SetFloat(_Progress, v);
    }
}

Tween FlashPanelMediator::DoMatProgress(float destination, float duration) const
{
    // With no material the progress reads as 0 and writes do nothing, but the tween still runs its
    // time and reaches `Finish`.
    const auto read = [this] { return _currentMat ? _currentMat->GetFloat(_Progress) : 0.0F; };
    const auto write = [this](float progress) { SetMatProgress(progress); };
    return Tweens::To(*this, read, write, destination, duration).SetEase(Ease::Linear);
}

} // namespace Games::Scripts::UI
