// The top manager of the main scene: it switches between home and battle, and keeps the scenery that a battle changes.
#pragma once

#include "data/signals/GameState.h"
#include "engine/render/Material.h"
#include "foundation/singletons/MonoSingleton.h"

namespace Engine {
class MeshRenderer;
}

namespace Games::Scripts::Core::Battle {

class GameController final : public MonoSingleton<GameController> {
public:
    void ChangeState(GameState newState);
    void ChangeThemeBG(const MaterialRef& themeMaterial) const;

    GameState state = GameState::Home;
    // Darkens the field while a claim plays. The claim shows it; it is hidden here.
    Handle<SceneObject> upgradeBG;
    Handle<MeshRenderer> themeBG;
    Handle<MeshRenderer> bigThemeBG;

private:
    void WhenStarted() override;
    void HideUpgradeBG() const;
};

} // namespace Games::Scripts::Core::Battle
