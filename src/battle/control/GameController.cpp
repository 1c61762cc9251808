/*
 * Prepares the main scene and turns game states into screens. WhenStarted sets the tween capacity,
 * subscribes and dispatches Home, so the first home screen opens through the same ChangeState as
 * later switches. The theme material is set on request, while the upgrade backdrop is hidden by
 * signals.
 */
#include "battle/control/GameController.h"

#include "battle/control/BattleScreens.h"
#include "data/signals/GameSignal.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr std::size_t TWEEN_CAPACITY = 1250;
constexpr std::size_t SEQUENCE_CAPACITY = 125;

} // namespace

void GameController::WhenStarted()
{
    Tweens::SetCapacity(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
    GameSignal::Upgrade::OnSelectingUpgrade.AddListener(this, &GameController::HideUpgradeBG);
    GameSignal::Upgrade::OnDoneUpgrade.AddListener(this, &GameController::HideUpgradeBG);
    // A claim that the battle's end cuts short never reports done.
    GameSignal::Battle::OnEndBattle.AddListener(this, &GameController::HideUpgradeBG);
    GameSignal::OnChangeGameSate.AddListener(this, &GameController::ChangeState);

    if (IBattleScreens* screens = BattleScreens::Find()) {
        screens->PreloadGameplayScreen();
    }
    // Must follow the subscriptions above, or this object would miss its own signal and open no
    // home screen.
    GameSignal::OnChangeGameSate.Dispatch(GameState::Home);
}

void GameController::ChangeState(GameState newState)
{
    // Recorded before the screens are looked up, so the state is right even when none are
    // connected.
    state = newState;
    IBattleScreens* screens = BattleScreens::Find();
    if (screens == nullptr) {
        return;
    }
    if (state == GameState::Home) {
        screens->OpenHomeScreen();
    } else if (state == GameState::GamePlay) {
        screens->OpenGameplayScreen();
    }
}

void GameController::ChangeThemeBG(const MaterialRef& themeMaterial) const
{
    themeBG->SetSharedMaterial(themeMaterial);
    bigThemeBG->SetSharedMaterial(themeMaterial);
}

void GameController::HideUpgradeBG() const
{
    upgradeBG->SetActive(false);
}

} // namespace Games::Scripts::Core::Battle
