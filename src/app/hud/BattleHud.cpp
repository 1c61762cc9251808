/*
 * Builds the overlay of a battle: wave progress and the settings button at the top, experience
 * below them, castle health at the bottom, and a hit flash behind it all. Each part creates its
 * texts and bars and hands them to a view component that is to fill them. The castle's view also
 * gets the clip player of the hit flash.
 */
#include "app/hud/BattleHud.h"

#include "app/ViewCatalogues.h"
#include "app/kit/Kit.h"
#include "battle/experience/ExpProgressUI.h"
#include "screens/hud/BattleScreen.h"
#include "screens/hud/GameplayScreen.h"
#include "screens/hud/HealthCastleBattleView.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;

constexpr float TOP_ROW_Y = -84;
constexpr float HIT_FLASH_TIME = 0.35F;

UI::BattleScreen& AddProgress(Parent safeArea)
{
    auto& progress = AddBox(safeArea, "BattleScreen", Stretched()).Add<UI::BattleScreen>();
    progress.levelTxt = AddCaption(progress, "Level", AtTopLeft({144, TOP_ROW_Y}, {236, 76}));

    const Image& panel = AddPanel(progress, "Wave", AtTop({24, TOP_ROW_Y}, {430, 132}));
    AddImage(panel, "Swords", AtLeft({14, 2}, {128, 128}), "icon-swords");
    progress.waveTxt = AddLabel(panel, "Text", AtCenter({30, 22}, {310, 62}), {}, Text::LABEL.Sized(48));
    // Sticks out 3 units on each side of the 300 × 26 bar as an outline. It is added before the
    // bar and so lies behind it.
    AddImage(panel, "Rim", AtCenter({30, -25}, {306, 32}), "white-rounded", Palette::NIGHT.light).borderScale = 0.5F;
    progress.waveProgressImage = AddBar(panel, "Slain", AtCenter({30, -25}, {300, 26}), Palette::GOLD.base).fill;

    progress.openSettingBtn = AddIconButton(progress, "Settings", AtTopRight({-92, TOP_ROW_Y - 2}), "icon-gear");
    return progress;
}

void AddExperience(Parent safeArea)
{
    const Bar bar = AddBar(safeArea, "Experience", AtTop({22, -192}, {720, 58}), Palette::ICE.base);
    AddImage(bar.trough, "Star", AtLeft({0, 3}, {88, 88}), "icon-star");

    auto& experience = bar.trough.Object().Add<Core::Battle::ExpProgressUI>();
    experience.expText = bar.text;
    experience.expProgressBar = bar.fill;
}

ClipPlayer& AddHitFlash(Parent screen)
{
    Image& vignette = AddImage(screen, "HitFlash", Stretched(), "vignette-hit");
    SceneObject& object = vignette.Object();
    // Puts the vignette behind the safe area, which is there already, so that a hit does not tint
    // the bars and texts.
    object.SetAsFirstSibling();
    object.SetActive(false);

    auto& player = object.Add<ClipPlayer>();
    // A flash must not hang on the screen through a pause.
    player.clock = Clock::Unscaled;
    // Alpha falls from 0.7 to 0 within 0.35 seconds, and the event at that moment switches the
    // object off again, as it was before the hit. The clip's name comes from the view that is
    // given this player.
    player.AddClip(UI::HealthCastleBattleView::HIT_CLIP)
        .Alpha(vignette, {{0, 0.7F}, {HIT_FLASH_TIME, 0, Ease::OutQuad}})
        .Event(HIT_FLASH_TIME, [&object] { object.SetActive(false); });
    return player;
}

void AddCastleHealth(Parent safeArea, ClipPlayer& hitFlash)
{
    const Bar bar = AddBar(safeArea, "CastleHealth", AtBottom({22, 76}, {720, 68}), Palette::RED.base);
    AddImage(bar.trough, "Heart", AtLeft({0, 0}, {124, 124}), "icon-heart");

    auto& health = bar.trough.Object().Add<UI::HealthCastleBattleView>();
    health.fillRenderer = bar.fill;
    health.healthText = bar.text;
    health.hitEffect = hitFlash;
}

void BuildGameplayScreen(UI::GameplayScreen& screen)
{
    LayoutRect& safeArea = FrameScreen(screen);

    // The two share their parts, so that each figure is shown once.
    const UI::BattleScreen& progress = AddProgress(safeArea);
    screen.waveTxt = progress.waveTxt;
    screen.waveProgressImage = progress.waveProgressImage;
    screen.openSettingBtn = progress.openSettingBtn;

    AddExperience(safeArea);
    // The flash goes on the whole screen and not in the safe area, so that it reaches the edges
    // under a notch too.
    AddCastleHealth(safeArea, AddHitFlash(screen));
}

} // namespace

void RegisterBattleHud()
{
    RegisterScreen<UI::GameplayScreen>(BuildGameplayScreen);
}

} // namespace Games::Scripts::App
