/*
 * Lays out the popup that presents a new hero and registers its builder; the hero's picture, the
 * name and the button are stored in the popup, and the first two start out empty.
 */
#include "app/ViewCatalogues.h"
#include "app/collection/Collection.h"
#include "app/kit/Kit.h"
#include "screens/heroes/NewHeroPopup.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;

void BuildNewHeroPopup(UI::Popups::NewHeroPopup& popup)
{
    const LayoutRect& content = FramePopup(popup, Palette::DIMMER.WithAlpha(0.94F));

    // Everything on the stage is placed from its middle, and added from back to front: rays, glow,
    // shadow, hero, sparkles.
    const LayoutRect& stage = AddBox(content, "Stage", AtCenter({0, 70}));
    AddRays(stage, Sized(1300, 1300), Palette::GOLD.base.WithAlpha(0.55F));
    AddImage(stage, "Glow", Sized(900, 900), "glow", Palette::GOLD.light.WithAlpha(0.7F));
    AddImage(stage, "Shadow", AtCenter({0, -290}, {420, 130}), "shadow");
    popup.heroIcon = AddImage(stage, "Hero", Sized(560, 640));
    // Only the picture bobs. The shadow is its sibling, not its child, and so stays on the ground.
    MakeBob(*popup.heroIcon, 14, 2.2F);
    AddSparkles(stage, {{-370, 230}, {380, 280}, {-410, -90}, {400, -40}, {-290, -280}, {310, -250}});

    AddRibbon(content, "Title", AtCenter({0, 600}, {820, 160}), "New Hero!");
    popup.heroNameTxt = AddLabel(content, "Name", AtCenter({0, -350}, {900, 130}), {}, Text::DISPLAY);
    AddLabel(content, "About", AtCenter({0, -450}), "is ready to defend the keep", Text::LABEL.In(Palette::LILAC));
    popup.closeButton = AddButton(content, "Continue", AtCenter({0, -640}), ButtonColor::Green, "Continue");
}

} // namespace

void RegisterNewHeroPopup()
{
    RegisterPopup<UI::Popups::NewHeroPopup>(BuildNewHeroPopup);
}

} // namespace Games::Scripts::App
