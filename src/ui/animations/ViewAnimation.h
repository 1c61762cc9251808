// The part that every kind of view animation shares: the two stored callbacks.
#pragma once

#include "foundation/Prelude.h"
#include "ui/animations/IAnimation.h"

#include <utility>

namespace Games::Scripts::UI {

// Keeps one callback for opening and one for closing, apart from each other, so that finishing one
// play leaves the other's callback alone. Subclasses report the end of a play through the two
// protected methods.
class ViewAnimation : public Component, public IAnimation {
public:
    const Callback& OnReverseCompleteCallBack() const final { return _onReverseComplete; }
    const Callback& OnStartCompleteCallBack() const final { return _onStartComplete; }

    IAnimation& SetStartCompleteCallback(Callback a) final
    {
        _onStartComplete = std::move(a);
        return *this;
    }

    IAnimation& SetReverseCompleteCallBack(Callback a) final
    {
        _onReverseComplete = std::move(a);
        return *this;
    }

protected:
    // The slot is emptied before the callback runs, so a callback may store its successor without
    // losing it.
    void CompleteStart() { InvokeIfSet(std::exchange(_onStartComplete, nullptr)); }
    void CompleteReverse() { InvokeIfSet(std::exchange(_onReverseComplete, nullptr)); }

private:
    Callback _onStartComplete;
    Callback _onReverseComplete;
};

} // namespace Games::Scripts::UI
