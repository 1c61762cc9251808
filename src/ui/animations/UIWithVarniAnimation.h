// Opens and closes a view with two authored clips. Each clip must end with an event that calls
// `AnimationCallBack::OnCompleteAnimation`, or its play never completes.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "ui/animations/ViewAnimation.h"

namespace Games::Scripts::UI {

// What the end event of a clip calls.
class AnimationCallBack final : public Component {
public:
    void SetCallBack(Callback callback) { _callBack = std::move(callback); }
    void OnCompleteAnimation() const { InvokeIfSet(_callBack); }

private:
    Callback _callBack;
};

class UIWithVarniAnimation final : public ViewAnimation {
public:
    IAnimation& OnStart() override;
    IAnimation& OnReverse() override;
    IAnimation& OnStop() override;

    std::vector<std::string> GetListAnimation() const { return anim->ClipNames(); }

    std::string openAnim;
    std::string reverseAnim;
    // Both are found on the object, or added to it.
    Handle<ClipPlayer> anim;
    Handle<AnimationCallBack> animCallBack;

private:
    void WhenAttached() override;
    IAnimation& Play(const std::string& clip, Callback onComplete);
};

} // namespace Games::Scripts::UI
