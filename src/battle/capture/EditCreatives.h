// Stages a battle by hand, for recording footage. It acts only in a scene into which a developer has put it.
#pragma once

#include "foundation/singletons/MonoSingleton.h"

namespace Games::Scripts::Core::Battle {

class EditCreatives final : public MonoSingleton<EditCreatives> {
public:
    // Hands the arc to the spawner.
    void OnChangedAngle() const;
    void ShowShopGear() const { SetShopShown(true); }
    void HideShopGear() const { SetShopShown(false); }

    float startAngle = 0;
    float endAngle = 360;
    // While set, the campaign's random enemy is always `idEnemy`.
    bool OnceId = false;
    int idEnemy = 0;
    std::vector<Handle<SceneObject>> objShop;

private:
    void WhenCreated() override;
    void WhenEnabled() override { OnChangedAngle(); }
    void SetShopShown(bool isShown) const;
};

} // namespace Games::Scripts::Core::Battle
