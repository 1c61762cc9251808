// The cover behind which screens are switched: it appears at once, waits for the switch and then dissolves, also while
// a battle is paused. A manager of the main scene. A new transition replaces the one that is running.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"
#include "foundation/singletons/MonoSingleton.h"
#include "ui/Callback.h"

namespace Games::Scripts::UI {

class FlashPanelMediator final : public MonoSingleton<FlashPanelMediator> {
public:
    // `callBack` runs under the cover, which lifts once `predicate` holds; `completeCallBack` runs when it is gone.
    static FlashPanelMediator& OpenWithPredicate(Predicate predicate, Callback callBack = {},
                                                 Callback completeCallBack = {});

    FlashPanelMediator& ShowFlash(Predicate predicate);
    // Lifts the cover.
    void RunFlash();
    // From the request until the cover is gone.
    bool IsRunning() const { return _routine.IsRunning() || _seq.IsActive(); }

    void SetMatProgress(float v) const;
    Tween DoMatProgress(float destination, float duration) const;

    bool isUseFlash = false;
    // Each transition takes one of them at random.
    std::vector<MaterialRef> imMats;
    Handle<Image> flashIm;
    float timeFadeIn = 0;

private:
    static constexpr PropertyId _Progress = PropertyNamed("_Progress");

    void WhenDisabled() override { _seq.Kill(); }

    Routine IEFlash(Predicate predicate);
    void ShowCover() const;
    void Finish();

    Callback _callback;
    Callback _completeCallback;
    MaterialRef _currentMat;
    RoutineHandle _routine;
    Tween _seq;
};

} // namespace Games::Scripts::UI
