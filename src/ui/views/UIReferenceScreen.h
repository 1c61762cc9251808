// A base for a part of a screen that needs the screen it belongs to. T is the part's own class.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

template <class T, class TScreen>
class UIReferenceScreen : public Component {
public:
    // The screen that `Init` gave, or else the nearest one on or above the object; null when there is neither.
    TScreen* Screen()
    {
        if (!_screen) {
            _screen = Object().template FindInParents<TScreen>();
        }
        return _screen.Get();
    }

    T* Init(TScreen& screen)
    {
        _screen = screen;
        return dynamic_cast<T*>(this);
    }

private:
    Handle<TScreen> _screen;
};

} // namespace Games::Scripts::UI
