// Screens: the full-screen pages, of which one is current. Each class has one instance, made on first use from the
// template that the catalogue names and then kept; a closed screen stays active, invisible and deaf.
//
//     class HomeHeroScreen final : public UIView<HomeHeroScreen> { ... };
//     UIView<HomeHeroScreen>::OpenViewAsync();
//
// An override of `OnOpen`, `OnClose` or `WhenCreated` calls the `UIView::` form.
#pragma once

#include "ui/views/UIBaseView.h"

#include <typeinfo>

namespace Games::Scripts::UI {

class ScreenData;

template <class T = void>
class UIView;

// `UIView<>` is any screen.
template <>
class UIView<void> : public UIBaseView {
public:
    static UI::ScreenData& ScreenData();
    // The screen that was opened last, even if `CloseView` has hidden it since. Null at first.
    static UIView* CurrentScreen();
    // The screens left behind, the most recent last.
    static const std::vector<Handle<UIView>>& HistoryView();

    static void OpenScreenByTypeAsync(const std::type_info& type, bool remember = true);
    // Starts the load of the template, and makes nothing.
    static void PreloadAsyncView(const std::type_info& type);
    static void OpenView(UIView& view, bool remember, bool isUseTransition);
    static void OpenPrevious() { ShowLast(false); }
    static void ShowLast(bool isUseTransition);

    void OnOpen() override;
    void OnClose(Callback onComplete) override;

protected:
    using Receiver = std::function<void(UIView&)>;

    struct OpenRequest {
        const std::type_info& type;
        // Whether the current screen already is what was asked for.
        Predicate isLoaded;
        Receiver onComplete;
        bool remember = true;
    };

    static void _OpenViewAsync(const OpenRequest& request);
    static void OpenWithTransitionAsync(const OpenRequest& request);
    static void Preload(const std::type_info& type, Receiver onComplete);
    static UIView* Find(const std::type_info& type);

private:
    struct Registry;
};

template <class T>
class UIView : public UIView<> {
public:
    using OnComplete = std::function<void(T&)>;

    // Opening the current screen again only calls back. Without the transition, a request is dropped with its callback
    // while an earlier one waits for the template.
    static void OpenViewAsync(OnComplete onComplete = {}, bool remember = true, bool isUseTransition = true)
    {
        const OpenRequest request{typeid(T), IsLoaded, AsReceiver<T, UIView<>>(std::move(onComplete)), remember};
        if (isUseTransition) {
            OpenWithTransitionAsync(request);
        } else {
            _OpenViewAsync(request);
        }
    }

    // Makes the instance without showing it.
    static void PreloadView(OnComplete onComplete = {})
    {
        Preload(typeid(T), AsReceiver<T, UIView<>>(std::move(onComplete)));
    }

    // Hides it; if it was the current screen, it still counts as that.
    static void CloseView()
    {
        if (UIView<>* view = Find(typeid(T))) {
            view->Close();
        }
    }

    // Null until it has been opened or preloaded.
    static T* GetView() { return dynamic_cast<T*>(Find(typeid(T))); }

private:
    static bool IsLoaded() { return dynamic_cast<T*>(CurrentScreen()) != nullptr; }
};

} // namespace Games::Scripts::UI
