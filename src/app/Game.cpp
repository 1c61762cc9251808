/*
 * Puts the game together from its features. StartGame registers the templates, the design data and
 * the seams, then the two scenes, and loads the start scene last, so nothing is loaded before all
 * of them are in place. DressWindow stands apart from it and touches only the window.
 */
#include "app/Game.h"

#include "app/ViewCatalogues.h"
#include "app/battlefield/Battlefield.h"
#include "app/collection/Collection.h"
#include "app/heroes/UpgradeEffect.h"
#include "app/home/CastlePage.h"
#include "app/home/FightPage.h"
#include "app/hud/BattleHud.h"
#include "app/hud/BattleScreenSeam.h"
#include "app/hud/PausePopups.h"
#include "app/overlays/SpareOverlays.h"
#include "app/rewards/Reel.h"
#include "app/rewards/ResultPopup.h"
#include "app/rewards/UnpackPopup.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/StartScene.h"
#include "app/shots/HeroTemplates.h"
#include "app/shots/Skills.h"
#include "app/shots/WeaponShots.h"
#include "app/upgrades/UpgradeChoice.h"
#include "data/DesignData.h"
#include "engine/render/Sprite.h"
#include "engine/window/Window.h"

namespace Games::Scripts::App {
namespace {

// The object templates, the screens and the popups: one call for each feature.
void RegisterTemplates()
{
    // A feature that brings templates of its own needs its call in this list, since StartGame
    // registers them through here alone.
    RegisterViewCatalogues();
    RegisterCollectionScreens();
    RegisterSpareOverlays();
    RegisterBattleHud();
    RegisterPausePopups();
    RegisterResultPopup();
    RegisterUnpackPopup();
    RegisterReel();
    RegisterBattlefieldTemplates();
    RegisterWeaponShots();
    RegisterSkills();
    RegisterHeroTemplates();
    RegisterUpgradeEffect();
    RegisterUpgradePopup();
    RegisterFightPage();
    RegisterCastlePage();
}

// The few calls that run from a lower layer up to a higher one.
void ConnectSeams()
{
    ConnectBattleScreens();
}

} // namespace

// Not part of StartGame, so whoever wants the title and icon calls it as well, as MeasureStart
// does after its launch.
void DressWindow()
{
    Window::Get().SetTitle(TITLE);
    Window::Get().SetIcon(Sprite("menu/app-icon"));
}

void StartGame()
{
    RegisterTemplates();
    RegisterDesignData();
    ConnectSeams();

    // The builders are handed over as functions and not called here.
    Scenes::Register(SceneName::MAIN_SCENE, BuildMainScene);
    Scenes::Register(START_SCENE, BuildStartScene);
    Scenes::Load(START_SCENE);
}

} // namespace Games::Scripts::App
