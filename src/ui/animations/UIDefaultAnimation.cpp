/*
 * Gives each play a new sequence that ends in the matching stored callback. Subclasses call these
 * first and then append their motion to `mainSequence`, which is replaced every time.
 */
#include "ui/animations/UIDefaultAnimation.h"

namespace Games::Scripts::UI {

IAnimation& UIDefaultAnimation::OnStart()
{
    return Restart([this] { CompleteStart(); });
}

IAnimation& UIDefaultAnimation::OnReverse()
{
    return Restart([this] { CompleteReverse(); });
}

IAnimation& UIDefaultAnimation::OnStop()
{
    mainSequence.Pause();
    return *this;
}

IAnimation& UIDefaultAnimation::Restart(Callback onComplete)
{
    mainSequence.Kill();
    mainSequence = Sequence(*this);
    mainSequence.OnComplete(std::move(onComplete));
    return *this;
}

} // namespace Games::Scripts::UI
