/*
 * Builds the outer layers of screens and popups, from the root inwards: first a full-screen layer
 * that blocks taps, then the safe area, which is returned for the caller to build in. Dialogs and
 * scroll lists are then placed within that area.
 */
#include "app/kit/Frames.h"

#include "engine/canvas/Scrollbar.h"
#include "ui/animations/UIScaleAnimation.h"
#include "ui/fitting/ScreenFitting.h"

namespace Games::Scripts::App::Kit {
namespace {

// The ribbon's band lies on the sheet's rim, and its tails reach past the sides.
constexpr float RIBBON_DROP = 32;
constexpr float RIBBON_OVERHANG = 76;

constexpr float SCROLLBAR_WIDTH = 28;
constexpr float SCROLLBAR_MARGIN = 12;

} // namespace

Image& AddBackdrop(Parent parent, std::string_view key)
{
    const Vector2 size = NativeSize(MenuSprite(key));
    // How many times the picture must grow to cover each side; the larger factor scales both, so
    // its shape is kept. A picture of 1000 by 2000 on a canvas of 1200 by 2000 becomes 1200 by
    // 2400. The key must name a picture, as its size is the divisor.
    const Vector2 shortfall = CanvasSize() / size;
    return AddImage(parent, "Backdrop", AtCenter({}, size * std::max({1.0F, shortfall.x, shortfall.y})), key);
}

LayoutRect& AddSafeArea(Parent parent, std::string name)
{
    return AddBox(parent, std::move(name), Stretched()).Add<UI::SafeArea>().Rectangle();
}

LayoutRect& FrameScreen(Parent root, std::string_view backdropKey)
{
    root.Rectangle().Stretch();
    root.Object().GetOrAdd<UiGroup>();
    if (!backdropKey.empty()) {
        AddBackdrop(root, backdropKey).blocksPointer = true;
    }
    return AddSafeArea(root);
}

LayoutRect& FramePopup(Parent root, Color dimmer)
{
    root.Rectangle().Stretch();
    AddTint(root, "Dimmer", Stretched(), dimmer).blocksPointer = true;
    LayoutRect& content = AddSafeArea(root);
    // Just the safe area is animated, so the dimmer keeps covering the whole screen while the
    // content pops.
    root.Object().Add<UI::UIScaleAnimation>().content = content;
    return content;
}

LayoutRect& AddDialog(Parent parent, std::string_view title, Vector2 size, RibbonColor color)
{
    const Image& sheet = AddImage(parent, "Dialog", AtCenter({}, size), "popup");
    const float ribbonWidth = std::min(REFERENCE_SIZE.x, size.x + 2 * RIBBON_OVERHANG);
    // The zero height lets `AddRibbon` fill in its own. A sheet 840 wide asks for a ribbon of 992.
    AddRibbon(sheet, "Title", AtTop({0, -RIBBON_DROP}, {ribbonWidth, 0}), title, color);
    return sheet.Rectangle();
}

ScrollView& AddScrollList(Parent parent, std::string name, Spot spot, float gap, Insets padding)
{
    auto& list = AddBox(parent, std::move(name), spot).Add<ScrollView>();
    auto& column = list.AddContent().Add<ColumnLayout>(gap);
    column.padding = padding;
    column.fitsHeight = true;
    return list;
}

Scrollbar& AddScrollbar(ScrollView& list)
{
    // The anchors span the list's height, so the negative size means 24 less than the list, 12 at
    // each end. The centre lies 26 in from the right edge, which leaves 12 beside the bar.
    const Spot edge{Anchor::BOTTOM_RIGHT,
                    Anchor::TOP_RIGHT,
                    {-SCROLLBAR_WIDTH / 2 - SCROLLBAR_MARGIN, 0},
                    {SCROLLBAR_WIDTH, -2 * SCROLLBAR_MARGIN}};
    auto& bar = AddImage(list, "Scrollbar", edge, "scrollbar-track").Object().Add<Scrollbar>();
    bar.AddHandle().Add<Image>(MenuSprite("scrollbar-handle"));
    list.AttachScrollbar(bar);
    return bar;
}

} // namespace Games::Scripts::App::Kit
