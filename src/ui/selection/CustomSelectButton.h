// A button with a selected look: a toggle or a tab. A click only reports; whoever listens decides what is selected.
// Add it after the button and the select views, which may be on its object or under it.
#pragma once

#include "engine/canvas/Button.h"
#include "ui/selection/SelectViews.h"

namespace Games::Scripts::UI {

class CustomSelectButton final : public Component {
public:
    bool IsSelect() const { return _isSelect; }
    void SetIsSelect(bool value);

    Signal<> onClick;

    Handle<Button> btn;
    Handle<CustomSelectViews> view;

private:
    void WhenAttached() override;
    void WhenStarted() override;

    bool _isSelect = false;
};

} // namespace Games::Scripts::UI
