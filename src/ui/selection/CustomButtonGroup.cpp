/*
 * Listens to each select button found under it, and on a click updates them all before it reports
 * the index.
 */
#include "ui/selection/CustomButtonGroup.h"

namespace Games::Scripts::UI {

void CustomButtonGroup::WhenAttached()
{
    const auto found = Object().FindAllInChildren<CustomSelectButton>(Search::IncludeInactive);
    buttons.assign(found.begin(), found.end());
}

void CustomButtonGroup::WhenStarted()
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The index is the button's place in `buttons`, so the list must keep its order from here
        // on.
        buttons[i]->onClick.AddListener(this, [this, i] { Select(i); });
    }
}

void CustomButtonGroup::Select(std::size_t index)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->SetIsSelect(i == index);
    }
    _onChangeSelectButton.Dispatch(static_cast<int>(index));
}

} // namespace Games::Scripts::UI
