/*
 * Switches between screens and keeps the history for going back. A switch has two halves that
 * share the registry's state: `BeginSwap` makes the new screen current and notes which one leaves,
 * and `FinishSwap` closes the old one and opens the new. A request by class first gets its
 * instance from the registry, through the catalogue's load, and then runs both halves together.
 * `OpenView` already has its instance, so with a transition it runs the first half at once and
 * leaves the second to the flash panel.
 */
#include "ui/views/UIView.h"

#include "ui/ShowGroup.h"
#include "ui/transitions/FlashPanelMediator.h"
#include "ui/views/ScreenData.h"
#include "ui/views/ViewRegistry.h"

namespace Games::Scripts::UI {

struct UIView<>::Registry final : ViewRegistry<UIView<>> {
    Registry() : ViewRegistry(ObjectID::ScreenHolder) {}

    static Registry& Get() { return Context::Get<Registry>(); }

    // `onSettled` is told that the request has come to its end, whether or not the screen could be opened.
    void Open(const OpenRequest& request, WhilePending whilePending, const Callback& onSettled = {})
    {
        Request(request.type, ScreenData().GetScreenAsync(request.type), whilePending,
                [this, request, onSettled](UIView<>* instance, bool /*isNew*/) {
                    // Reported for a null instance too, whereas `onComplete` is called only with a
                    // screen.
                    InvokeIfSet(onSettled);
                    if (instance != nullptr) {
                        OpenScreenWithInstance(*instance, request);
                        request.onComplete(*instance);
                    }
                });
    }

    void OpenScreenWithInstance(UIView<>& instance, const OpenRequest& request)
    {
        // A pending swap has made its screen current already. If that is the one asked for,
        // `isLoaded` is true and the branch below is skipped, so it is this call that shows it.
        FinishSwap();
        if (!request.isLoaded()) {
            BeginSwap(instance, request.remember);
            FinishSwap();
        }
    }

    // The new screen counts as current from here on, though it shows only once the swap is finished.
    void BeginSwap(UIView<>& next, bool remember)
    {
        FinishSwap();
        // There is nothing to remember before the first screen.
        if (currentScreen && remember) {
            historyView.push_back(currentScreen);
        }
        // With A current and B next, A becomes `leaving`, and B both current and `entering`.
        leaving = std::exchange(currentScreen, next);
        entering = next;
    }

    // Every switch does this first, since the transition that was to finish a swap may have been replaced.
    void FinishSwap()
    {
        // Both handles are emptied before any view is called, so a second call, even one from
        // within `Close` or `Open`, finds nothing left to do. Closing comes first, so a screen
        // that is swapped for itself ends with its opening.
        const Handle<UIView<>> next = std::exchange(entering, nullptr);
        if (const Handle<UIView<>> previous = std::exchange(leaving, nullptr)) {
            previous->Close();
        }
        if (next) {
            next->Open();
        }
    }

    std::vector<Handle<UIView<>>> historyView;
    Handle<UIView<>> currentScreen;
    // Set only between the two halves of a swap; `leaving` stays empty when there was no current
    // screen.
    Handle<UIView<>> leaving;
    Handle<UIView<>> entering;
};

ScreenData& UIView<>::ScreenData()
{
    return LoadCatalogue<UI::ScreenData>();
}

UIView<>* UIView<>::CurrentScreen()
{
    return Registry::Get().currentScreen.Get();
}

const std::vector<Handle<UIView<>>>& UIView<>::HistoryView()
{
    return Registry::Get().historyView;
}

UIView<>* UIView<>::Find(const std::type_info& type)
{
    return Registry::Get().Find(type);
}

void UIView<>::_OpenViewAsync(const OpenRequest& request)
{
    Registry::Get().Open(request, WhilePending::Drop);
}

void UIView<>::OpenWithTransitionAsync(const OpenRequest& request)
{
    // The cover must also lift from a screen that failed to load, or that has been left again at once.
    const auto isSettled = std::make_shared<bool>(false);
    FlashPanelMediator::OpenWithPredicate([isSettled, isLoaded = request.isLoaded] { return *isSettled || isLoaded(); },
                                          [isSettled, request] {
                                              // With `Drop`, a request made during an earlier load
                                              // would vanish without settling, and `isSettled`
                                              // would stay false.
                                              Registry::Get().Open(request, WhilePending::Wait,
                                                                   [isSettled] { *isSettled = true; });
                                          });
}

void UIView<>::OpenScreenByTypeAsync(const std::type_info& type, bool remember)
{
    // Compares the exact class, while the typed form's cast accepts a derived one as well.
    const auto isCurrent = [&type] {
        const UIView* current = CurrentScreen();
        return current != nullptr && typeid(*current) == type;
    };
    Registry::Get().Open({type, isCurrent, [](UIView&) {}, remember}, WhilePending::Wait);
}

void UIView<>::Preload(const std::type_info& type, Receiver onComplete)
{
    Registry::Get().Request(type, ScreenData().GetScreenAsync(type), WhilePending::Drop,
                            [onComplete = std::move(onComplete)](UIView* instance, bool isNew) {
                                // Only a fresh instance is hidden. One that was known before may
                                // be the screen on show, and stays as it is. A null instance never
                                // comes with `isNew`.
                                if (isNew) {
                                    instance->Close();
                                }
                                if (instance != nullptr) {
                                    onComplete(*instance);
                                }
                            });
}

void UIView<>::PreloadAsyncView(const std::type_info& type)
{
    // The handle can be dropped here because the catalogue keeps its own, which a later request
    // for the class gets.
    ScreenData().GetScreenAsync(type);
}

void UIView<>::OpenView(UIView& view, bool remember, bool isUseTransition)
{
    Registry::Get().BeginSwap(view, remember);
    if (isUseTransition) {
        // The instance exists already, so there is no load for the predicate to wait for.
        FlashPanelMediator::OpenWithPredicate([] { return true; }, [] { Registry::Get().FinishSwap(); });
    } else {
        Registry::Get().FinishSwap();
    }
}

void UIView<>::ShowLast(bool isUseTransition)
{
    std::vector<Handle<UIView>>& history = Registry::Get().historyView;
    if (!history.empty()) {
        // Not remembering the screen that is left lets repeated calls walk further back: after A,
        // B and C the history is A, B; one call shows B and leaves A, and the next shows A.
        const Handle<UIView> last = history.back();
        history.pop_back();
        OpenView(*last, false, isUseTransition);
    }
}

void UIView<>::OnOpen()
{
    BringToFront();
    SetShown(*canvasGroup, true);
    UIBaseView::OnOpen();
    // This also covers an `Open()` that bypasses the registry, which makes the screen current
    // without closing another or adding to the history.
    Registry::Get().currentScreen = this;
}

void UIView<>::OnClose(Callback onComplete)
{
    // An opening that is still fading in would bring the screen back.
    OnStop();
    SetShown(*canvasGroup, false);
    // No reverse animation is played, so the callback runs within the call, unlike that of a
    // popup.
    InvokeIfSet(std::move(onComplete));
}

} // namespace Games::Scripts::UI
