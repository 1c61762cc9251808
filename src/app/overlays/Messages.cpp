/*
 * Builds the toast and the notify bar, each as a holder on the stage's toast layer plus a
 * registered template for its items. The holder's component gets the template and the object that
 * its items go under. Each item builder puts the item component on the root and fills in its
 * handles to the group, text and picture, so a handle left out here would leave that component
 * without its part.
 */
#include "app/overlays/Messages.h"

#include "app/kit/Kit.h"
#include "ui/overlays/NotifyBar.h"
#include "ui/overlays/Toast.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;

// The plate is as wide as its text.
void BuildToastItem(SceneObject& root)
{
    auto& item = root.Add<UI::ToastItem>();
    // Only the height is fixed. The width of 0 is a placeholder that the row below replaces, since
    // it fits its width to the icon and the text.
    item.rectTrs = Sized(0, 140).ApplyTo(LayoutRect::Of(root));
    item.group = root.Add<UiGroup>();
    root.Add<Image>(MenuSprite("panel-light"));

    auto& row = root.Add<RowLayout>(16);
    row.padding = {32, 0, 44, 12};
    row.fitsWidth = true;
    AddImage(root, "Icon", Sized(76, 76), "badge-alert");
    item.toastTxt = AddLabel(root, "Text", {}, {}, Text::INK_LABEL.Sized(42));
}

void BuildNotifyBarItem(SceneObject& root)
{
    auto& item = root.Add<UI::NotifyBarItem>();
    item.content = Sized(720, 190).ApplyTo(LayoutRect::Of(root));
    item.cv = root.Add<UiGroup>();
    root.Add<Image>(MenuSprite("panel-dark"));

    const Image& well = AddPanel(root, "Well", AtLeft({98, 6}, {136, 128}), Panel::Well);
    item.ic = AddImage(well, "Icon", {}, "icon-star");
    // The well is centred 98 from the left edge and 136 wide, so it ends at 166; the text starts
    // at 190 and wraps within what remains.
    item.txtDes = AddLabel(root, "Text", Stretched({190, 20, 30, 32}), {}, Text::LABEL.Wrapped().Aligned(Anchor::LEFT));
}

} // namespace

void AddToast(const Stage& stage)
{
    // The holder carries the toast component and is also its content holder.
    LayoutRect& holder = AddBox(stage.toasts, "Toast");
    auto& toast = holder.Add<UI::Toast>();
    toast.contentHolder = holder;
    toast.prefabItem = ObjectTemplate::Register("ui/toast", BuildToastItem);
}

void AddNotifyBar(const Stage& stage)
{
    // Far enough from the edge for a row's pulse, and from the top for the row above it.
    const LayoutRect& holder = AddBox(AddSafeArea(stage.toasts, "NotifyBar"), "Rows", AtTopRight({-440, -320}));
    auto& bar = holder.Add<UI::NotifyBar>();
    bar.parentNotify = holder.Object();
    bar.notifyAchievementPrefab = ObjectTemplate::Register("ui/notify-row", BuildNotifyBarItem);
}

} // namespace Games::Scripts::App
