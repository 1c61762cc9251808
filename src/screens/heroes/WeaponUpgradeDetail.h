// One weapon's panel on the hero detail screen. A tap spends the hero's own currency on the weapon, or on its next
// level once it is unlocked.
#pragma once

#include "data/heroes/SOWeaponData.h"
#include "data/looks/SOSpriteGame.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/tween/Tween.h"

namespace Games::Scripts::UI {

class WeaponUpgradeDetail final : public Component {
public:
    // Without weapon data it logs an error and keeps what it shows.
    void SetData(int heroId, int weaponId, const SOWeaponData* weaponData);
    void OnButtonClick();
    void SetButtonInteractable(bool isInteractable) const;

    Handle<Image> banner;
    Handle<Label> currentDamageTxt;
    Handle<Label> plusDamageTxt;
    Handle<Label> currentLevelTxt;
    // Its parent is the whole price box.
    Handle<Label> priceTxt;
    Handle<Image> priceIcon;
    Handle<Image> weaponIcon;
    Handle<SceneObject> unlockedContent;
    Handle<SceneObject> lockedContent;
    Handle<Button> elementButton;
    Handle<SceneObject> upgradeableIcon;
    Handle<SceneObject> unlockableIcon;
    // Says what a weapon that deals no damage is good for.
    Handle<SceneObject> noDamageNote;
    Color noMoneyColor{1, 0, 0, 1};
    // Optional.
    Handle<ParticleEffect> upgradeVFX;

    // Is told the weapon's id after a purchase.
    std::function<void(int)> onUpgradeSuccess;

private:
    void WhenCreated() override;

    void SetUnlockedData() const;
    void SetLockedData() const;
    void ShowArt() const;
    void ShowDamage(int level) const;
    void ShowPrice(int price, bool isForSale) const;

    void UpgradeWeapon();
    void UnlockWeapon();
    bool Pay(int price, std::string_view refusal) const;
    void ShowPurchase();
    void PlayClickAnimation();

    bool IsUnlocked(int weaponId) const;
    bool CanAfford(int price) const;
    int Level() const;
    int UpgradeCost() const;
    bool HasNextLevel() const;

    Color _priceDefaultColor = Colors::WHITE;
    int _currentHeroId = 0;
    int _currentWeaponId = 0;
    const SOWeaponData* _currentWeaponData = nullptr;
    const HeroSprite* _currentHeroSprite = nullptr;
    Tween _clickTween;
};

} // namespace Games::Scripts::UI
