/*
 * Passes the clicks of the inner button on through its own signal without changing its state;
 * setting the state also hands it to the views.
 */
#include "ui/selection/CustomSelectButton.h"

namespace Games::Scripts::UI {

void CustomSelectButton::WhenAttached()
{
    btn = Object().FindInChildren<Button>(Search::IncludeInactive);
    view = Object().FindInChildren<CustomSelectViews>(Search::IncludeInactive);
}

void CustomSelectButton::WhenStarted()
{
    btn->onClick.AddListener(this, [this] { onClick.Dispatch(); });
}

void CustomSelectButton::SetIsSelect(bool value)
{
    _isSelect = value;
    view->SetIsSelect(value);
}

} // namespace Games::Scripts::UI
