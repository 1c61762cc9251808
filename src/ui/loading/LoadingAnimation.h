// The loading door: two panels close over the screen, the circle between them turns, its ring drains and its light goes
// out; then it all plays back. It runs on scaled time, and its object is active only during a show.
//
//     LoadingScreen::Instance().Open().SetOnHideScreenCallBack(swapScenes).StartShowShortTime();
#pragma once

#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"
#include "foundation/singletons/MonoSingleton.h"
#include "ui/Callback.h"

namespace Games::Scripts::UI {

class LoadingAnimation final : public Component {
public:
    // Forgets the four callbacks, and takes the open pose.
    LoadingAnimation& Create();

    // What the long form waits for behind the closed doors.
    LoadingAnimation& SetFuncComplete(Predicate func) { return Store(_funcLoadingComplete, std::move(func)); }

    // The four moments of a show, in their order.
    LoadingAnimation& SetStartShowCallBack(Callback callback) { return Store(_onStartShow, std::move(callback)); }
    LoadingAnimation& SetOnHideScreenCallBack(Callback callback) { return Store(_onHiddenScreen, std::move(callback)); }
    LoadingAnimation& SetStartHideLoadingCallBack(Callback callback)
    {
        return Store(_onStartHideLoading, std::move(callback));
    }
    LoadingAnimation& SetCompleteLoadingCallBack(Callback callback)
    {
        return Store(_onCompleteLoading, std::move(callback));
    }

    // Closes and opens again in a fixed time.
    void StartShowShortTime();
    // Closes, waits for the condition and opens.
    void StartShowLongTime();
    // Hides the door. A short show still plays to its end, unseen; a long one does not go on to its next step.
    void Close();

    Handle<LayoutRect> leftTrs;
    Handle<LayoutRect> rightTrs;
    Handle<LayoutRect> middleCircleTrs;
    Handle<Image> clockCircleIm;
    Handle<Image> middleLightIm;
    // Where the left door stands when open; the right one mirrors it.
    float doorStartPos = -960;
    float timeMoveDoor = 0;
    float timeWait1 = 0.1F;
    float timeRotateCircle = 0;
    float timeClockFillAmount = 0;
    float timeFading = 0;
    float timeDelayWaitOnRotateComplete = 0;

private:
    // The long form runs on the shared host, which would outlive the door.
    void WhenDestroyed() override { _showCt.Stop(); }

    template <class T>
    LoadingAnimation& Store(T& field, T value)
    {
        field = std::move(value);
        return *this;
    }

    Routine IEShowLongTime();
    void BeginShow();
    void EndShow() const;
    void TakeOpenPose() const;

    Sequence MoveDoors(float leftX) const;
    Tween TurnCircle(float degrees) const;
    Sequence LightOff() const;
    Sequence LightOn() const;

    Predicate _funcLoadingComplete = [] { return true; };
    Callback _onStartShow;
    Callback _onHiddenScreen;
    Callback _onStartHideLoading;
    Callback _onCompleteLoading;

    Sequence _closeSeq;
    Sequence _openSeq;
    RoutineHandle _showCt;
};

// Holds the door. A scene manager.
class LoadingScreen final : public MonoSingleton<LoadingScreen> {
public:
    LoadingAnimation& Open() const { return animItem->Create(); }
    void Close() const { animItem->Close(); }

    Handle<LoadingAnimation> animItem;
};

} // namespace Games::Scripts::UI
