/*
 * Opens popups by class, keeps the list of those on show and closes them. A request passes the
 * catalogue's template load to the registry, which finds or makes the single instance and hands it
 * back to be opened. Opening lists the popup and lets it take input. Closing clears the open flag
 * at once, but delists the popup and stops its input only when the reverse animation reports its
 * end.
 */
#include "ui/views/UIPopup.h"

#include "ui/views/PopupData.h"
#include "ui/views/ViewRegistry.h"

namespace Games::Scripts::UI {
namespace {

struct PopupRegistry final : ViewRegistry<UIPopup<>> {
    PopupRegistry() : ViewRegistry(ObjectID::PopupHolder) {}

    std::vector<Handle<UIPopup<>>> activePopups;
};

PopupRegistry& Registry()
{
    return Context::Get<PopupRegistry>();
}

} // namespace

PopupData& UIPopup<>::PopupData()
{
    return LoadCatalogue<UI::PopupData>();
}

const std::vector<Handle<UIPopup<>>>& UIPopup<>::ActivePopups()
{
    return Registry().activePopups;
}

UIPopup<>* UIPopup<>::Find(const std::type_info& type)
{
    return Registry().Find(type);
}

void UIPopup<>::OpenByType(const std::type_info& type, std::function<void(UIPopup&)> onComplete)
{
    Registry().Request(type, PopupData().GetPopupAsync(type), WhilePending::Drop,
                       [onComplete = std::move(onComplete)](UIPopup* popup, bool /*isNew*/) {
                           if (popup != nullptr) {
                               popup->Open();
                               onComplete(*popup);
                           }
                       });
}

void UIPopup<>::CloseAllPopup()
{
    // The list is a copy and can hold empty handles, since the registry weeds these out only when
    // it makes another view.
    for (const Handle<UIPopup>& popup : Registry().All()) {
        if (popup) {
            popup->Close();
        }
    }
}

void UIPopup<>::OnOpen()
{
    BringToFront();
    _isOpen = true;
    canvasGroup->SetReceivesPointer(true);

    std::vector<Handle<UIPopup>>& active = Registry().activePopups;
    // A popup opened again during its reverse animation is still listed, and must not be listed
    // twice.
    if (std::ranges::find(active, Handle<UIPopup>(this)) == active.end()) {
        active.emplace_back(this);
    }
    UIBaseView::OnOpen();
}

void UIPopup<>::OnClose(Callback onComplete)
{
    _isOpen = false;
    // Set before the reverse starts, so that it is in place even if the animation ends at once.
    anim->SetReverseCompleteCallBack([this, onComplete = std::move(onComplete)] {
        Log::Info("Close View: " + Object().Name());
        // Not every kind of animation switches the input off.
        canvasGroup->SetReceivesPointer(false);
        // Before the callback, which may open this popup again.
        std::erase(Registry().activePopups, Handle<UIPopup>(this));
        InvokeIfSet(onComplete);
    });
    anim->OnReverse();
}

} // namespace Games::Scripts::UI
