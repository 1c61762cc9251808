/*
 * Builds the hidden picture that covers the screen during a switch, and hands it to a mediator
 * with one material per wipe pattern. The mediator sits on the stage's cover object, which stays
 * active, while only the picture below it is switched off.
 */
#include "app/overlays/FlashCover.h"

#include "app/kit/Frames.h"
#include "ui/transitions/FlashPanelMediator.h"

namespace Games::Scripts::App {
namespace {

constexpr float DISSOLVE_TIME = 0.32F;

MaterialRef CoverMaterial(Wipe wipe)
{
    MaterialRef material = Material::Create();
    material->wipe = wipe;
    return material;
}

} // namespace

void AddFlashCover(const Stage& stage)
{
    Image& cover = Kit::AddBackdrop(stage.flashCover, "backdrop/hall");
    // While shown, the picture also keeps presses from the screens behind it.
    cover.blocksPointer = true;
    cover.Object().SetActive(false);

    auto& flash = stage.flashCover.Add<UI::FlashPanelMediator>();
    flash.isUseFlash = true;
    flash.flashIm = cover;
    flash.imMats = {CoverMaterial(Wipe::Pips), CoverMaterial(Wipe::Diamonds)};
    flash.timeFadeIn = DISSOLVE_TIME;
}

} // namespace Games::Scripts::App
