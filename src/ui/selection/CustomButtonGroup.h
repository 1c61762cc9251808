// Makes the select buttons under it a radio group: a click selects that one alone. Add it after the buttons.
#pragma once

#include "ui/selection/CustomSelectButton.h"

namespace Games::Scripts::UI {

class CustomButtonGroup final : public Component {
public:
    // A listener is told the selected index. The arguments are those of a signal.
    template <class... Listener>
    auto AddListener(Listener&&... listener)
    {
        return _onChangeSelectButton.AddListener(std::forward<Listener>(listener)...);
    }

    template <class... Listener>
    void RemoveListener(Listener... listener)
    {
        _onChangeSelectButton.RemoveListener(listener...);
    }

    std::vector<Handle<CustomSelectButton>> buttons;

private:
    void WhenAttached() override;
    void WhenStarted() override;
    void Select(std::size_t index);

    Signal<int> _onChangeSelectButton;
};

} // namespace Games::Scripts::UI
