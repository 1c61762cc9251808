// Popups: the dialogs above the screens, of which several can be open. Each class has one instance, made on first use
// from the template that the catalogue names and then kept; what hides a closed popup is its reverse animation.
//
//     class RevivePopup final : public UIPopup<RevivePopup> { ... };
//     UIPopup<RevivePopup>::OpenViewAsync([level](RevivePopup& popup) { popup.InitData(level, 0); });
//
// An override of `OnOpen`, `OnClose` or `WhenCreated` calls the `UIPopup::` form.
#pragma once

#include "ui/views/UIBaseView.h"

#include <typeinfo>

namespace Games::Scripts::UI {

class PopupData;

template <class T = void>
class UIPopup;

// `UIPopup<>` is any popup.
template <>
class UIPopup<void> : public UIBaseView {
public:
    static UI::PopupData& PopupData();
    // In the order of their opening. A popup stays listed until its reverse animation has ended.
    static const std::vector<Handle<UIPopup>>& ActivePopups();
    static bool IsPopupOn() { return !ActivePopups().empty(); }
    // Closes every popup that has been made, open or not.
    static void CloseAllPopup();

    // True from an opening until the closing begins.
    bool IsOpen() const { return _isOpen; }

    void OnOpen() override;
    void OnClose(Callback onComplete) override;

protected:
    static void OpenByType(const std::type_info& type, std::function<void(UIPopup&)> onComplete);
    static UIPopup* Find(const std::type_info& type);

private:
    bool _isOpen = false;
};

template <class T>
class UIPopup : public UIPopup<> {
public:
    // Opens within the call once the template has been loaded, and a frame or more later the first time. A request is
    // dropped with its callback while an earlier one waits for the template.
    static void OpenViewAsync(std::function<void(T&)> onComplete = {})
    {
        OpenByType(typeid(T), AsReceiver<T, UIPopup<>>(std::move(onComplete)));
    }

    static void CloseView()
    {
        if (UIPopup<>* popup = Find(typeid(T))) {
            popup->Close();
        }
    }

    // Null until it has been opened.
    static T* GetView() { return dynamic_cast<T*>(Find(typeid(T))); }
};

} // namespace Games::Scripts::UI
