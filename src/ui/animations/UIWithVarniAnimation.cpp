/*
 * Plays one clip for each direction and relies on the clip's end event to run the stored
 * completion.
 */
#include "ui/animations/UIWithVarniAnimation.h"

namespace Games::Scripts::UI {

void UIWithVarniAnimation::WhenAttached()
{
    anim = Object().GetOrAdd<ClipPlayer>();
    animCallBack = Object().GetOrAdd<AnimationCallBack>();
}

IAnimation& UIWithVarniAnimation::OnStart()
{
    return Play(openAnim, [this] { CompleteStart(); });
}

IAnimation& UIWithVarniAnimation::OnReverse()
{
    return Play(reverseAnim, [this] { CompleteReverse(); });
}

IAnimation& UIWithVarniAnimation::OnStop()
{
    anim->Stop();
    return *this;
}

IAnimation& UIWithVarniAnimation::Play(const std::string& clip, Callback onComplete)
{
    // Stored before the clip starts, so that its end event finds this play's callback and not the
    // one before.
    animCallBack->SetCallBack(std::move(onComplete));
    anim->Play(clip);
    return *this;
}

} // namespace Games::Scripts::UI
