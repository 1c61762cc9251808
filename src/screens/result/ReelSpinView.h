// The reel of a slot machine: a column of icons that scroll down, come round again with a new picture and settle with a
// bounce. It runs on unscaled time.
#pragma once

#include "engine/animation/AnimationStateMachine.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"
#include "ui/Callback.h"

namespace Games::Scripts::UI {

class ReelSpinView final : public Component {
public:
    static constexpr const char* SHOW_STATE = "itemSlotMagicView";

    // Shows the reel and spins it. The callback comes when the icons stop, before they have settled.
    void Init(Callback onComplete);
    void StartSpin(float duration);
    Routine Spin(float duration);

    // What bounces at the end.
    Handle<LayoutRect> content;
    std::vector<Sprite> sprites;
    // The cells, from the one on show upwards.
    std::vector<Handle<LayoutRect>> rects;
    float iconHeight = 200;
    float speed = 800;
    // A factor on the speed, from the spin's start at 0 to its end at 1.
    Curve speedCurve = Curve::Constant(1);
    Handle<AnimationStateMachine> aniShow;

private:
    void Scroll(LayoutRect& cell, float distance) const;
    void Settle();

    RoutineHandle _coroutine;
    Callback _actionComplete;
    Sequence _sequence;
};

} // namespace Games::Scripts::UI
