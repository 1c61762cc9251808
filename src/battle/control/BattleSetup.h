// The parents under which pooled battle objects are put, and the centre of the field. A manager of the main scene.
#pragma once

#include "foundation/singletons/MonoSingleton.h"

namespace Games::Scripts::Core::Battle {

class BattleSetup final : public MonoSingleton<BattleSetup> {
public:
    static SceneObject* HolderPlayer() { return Instance().holderPlayer.Get(); }
    static SceneObject* HolderEnemy() { return Instance().holderEnemy.Get(); }
    static SceneObject* HolderProjectile() { return Instance().holderProjectile.Get(); }
    static SceneObject* HolderVfx() { return Instance().holderVfx.Get(); }
    static SceneObject* PosCenterBattle() { return Instance().posCenterBattle.Get(); }

    // Returns everything under the enemy, projectile and effect holders to the pool, so that nothing of one battle
    // acts or shows in the next.
    static void ClearField();

    Handle<SceneObject> holderPlayer;
    Handle<SceneObject> holderEnemy;
    Handle<SceneObject> holderProjectile;
    Handle<SceneObject> holderVfx;
    Handle<SceneObject> posCenterBattle;
};

} // namespace Games::Scripts::Core::Battle
