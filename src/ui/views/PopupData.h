// The popup catalogue: which template each popup class is made from. A data asset of the resources path.
#pragma once

#include "ui/views/UIPopup.h"
#include "ui/views/ViewCatalogue.h"

namespace Games::Scripts::UI {

using UIPopupReference = ComponentReference<UIPopup<>>;
using PopupInfo = ViewInfo<UIPopup<>>;

class PopupData final : public ViewCatalogue<UIPopup<>> {
public:
    static constexpr const char* PATH = "Data/PopupData";

    std::vector<PopupInfo> popups;

    Load GetPopupAsync(const std::type_info& type) { return LoadOnce(popups, type); }

    template <class T>
    Load GetPopupAsync()
    {
        return GetPopupAsync(typeid(T));
    }
};

} // namespace Games::Scripts::UI
