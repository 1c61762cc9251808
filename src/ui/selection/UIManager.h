// A tab switcher: shows the view of one tab and marks its button. A scene manager.
#pragma once

#include "foundation/singletons/MonoSingleton.h"
#include "ui/selection/CustomSelectButton.h"

namespace Games::Scripts::UI {

struct ViewWithButton {
    Handle<CustomSelectButton> btn;
    Handle<SceneObject> view;

    bool operator==(const ViewWithButton&) const = default;
};

class UIManager final : public MonoSingleton<UIManager> {
public:
    void ChangeViews(const ViewWithButton& tab) const
    {
        for (const ViewWithButton& entry : tabs) {
            entry.btn->SetIsSelect(entry == tab);
            entry.view->SetActive(entry == tab);
        }
    }

    void GotoBattle() const { ChangeViews(tabs.at(BATTLE_TAB)); }

    std::vector<ViewWithButton> tabs;

private:
    static constexpr std::size_t BATTLE_TAB = 2;
};

} // namespace Games::Scripts::UI
