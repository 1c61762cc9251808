// One row of the notify bar: it slides in, pulses, stays and fades, unless newer rows push it out first. It is pooled.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/UiGroup.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class NotifyBarItem final : public Component {
public:
    // Makes it ready for a new use, and parks it off the screen.
    NotifyBarItem& Prepare();
    NotifyBarItem& SetTimeShow(float delay);
    // Plays the entrance.
    NotifyBarItem& ShowNotify();
    // Makes room for a newer row; the second time, it leaves.
    void MoveUp();

    bool IsCompleteMoveShow() const { return _isCompleteMoveShow; }

    Handle<UiGroup> cv;
    Handle<Label> txtDes;
    Handle<Image> ic;
    // What slides.
    Handle<LayoutRect> content;

private:
    void Leave();

    bool _isCompleteMoveShow = false;
    bool _completeShow = false;
    int _countMoveUp = 0;
    float _lastPosY = 0;
    float _timeDelay = 1.5F;
    Sequence _sequence;
    Tween _moveUpTween;
};

} // namespace Games::Scripts::UI
