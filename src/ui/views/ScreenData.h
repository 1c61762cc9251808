// The screen catalogue: which template each screen class is made from. A data asset of the resources path.
#pragma once

#include "ui/views/UIView.h"
#include "ui/views/ViewCatalogue.h"

namespace Games::Scripts::UI {

using UIViewReference = ComponentReference<UIView<>>;
using ScreenInfo = ViewInfo<UIView<>>;

class ScreenData final : public ViewCatalogue<UIView<>> {
public:
    static constexpr const char* PATH = "Data/ScreenData";

    std::vector<ScreenInfo> screens;

    Load GetScreenAsync(const std::type_info& type) { return LoadOnce(screens, type); }

    template <class T>
    Load GetScreenAsync()
    {
        return GetScreenAsync(typeid(T));
    }
};

} // namespace Games::Scripts::UI
