/*
 * Shows one weapon of a hero and sells its unlocking or its next level. `SetData` stores the hero,
 * the weapon and its data, which the other methods read, and picks the locked or the unlocked
 * form. A tap pays first, then records the purchase, redraws the panel and tells the owner through
 * `onUpgradeSuccess`. Levels and currency are read from the player's records each time, so nothing
 * here has to be kept in step with them.
 */
#include "screens/heroes/WeaponUpgradeDetail.h"

#include "data/records/PlayerModel.h"
#include "engine/tween/Tweens.h"
#include "foundation/helpers/NumberText.h"
#include "screens/Refusal.h"

#include <fmt/core.h>

namespace Games::Scripts::UI {
namespace {

constexpr Color GAIN_COLOR{0, 1, 0, 1};

constexpr float CLICKED_SCALE = 0.9F;
constexpr float CLICK_TIME = 0.08F;
constexpr float RECOVER_TIME = 0.25F;

std::string DamageText(float damage)
{
    return NumberText::InDeviceCulture(NumberText::General(damage, NumberText::FLOAT_DIGITS));
}

// Without a sprite an image is a white square.
void SetSpriteIfAny(Image& image, Sprite sprite)
{
    if (sprite) {
        image.sprite = sprite;
    }
}

} // namespace

void WeaponUpgradeDetail::WhenCreated()
{
    elementButton->onClick.AddListener(this, &WeaponUpgradeDetail::OnButtonClick);
    // Must be read before the first price is shown, since `ShowPrice` overwrites the colour.
    _priceDefaultColor = priceTxt->color;
}

void WeaponUpgradeDetail::SetData(int heroId, int weaponId, const SOWeaponData* weaponData)
{
    if (weaponData == nullptr) {
        Log::Error(fmt::format("Không có data weapon với heroId {} weaponId {}!", heroId, weaponId));
        return;
    }
    // The fields are set before `IsUnlocked` is asked, because it reads the current hero from
    // them.
    _currentHeroId = heroId;
    _currentWeaponId = weaponId;
    // Only the pointer is kept, so the data must outlive its use by this panel.
    _currentWeaponData = weaponData;
    _currentHeroSprite = SOSpriteGame::Instance()->GetHeroSpriteData(heroId);

    const bool isUnlocked = IsUnlocked(weaponId);
    unlockedContent->SetActive(isUnlocked);
    lockedContent->SetActive(!isUnlocked);
    if (isUnlocked) {
        SetUnlockedData();
    } else {
        SetLockedData();
    }

    ShowArt();
}

void WeaponUpgradeDetail::ShowArt() const
{
    if (_currentHeroSprite != nullptr) {
        SetSpriteIfAny(*weaponIcon, _currentHeroSprite->WeaponIcon(_currentWeaponId));
        SetSpriteIfAny(*banner, _currentHeroSprite->weaponBanner);
        SetSpriteIfAny(*priceIcon, _currentHeroSprite->CurrencyIcon);
    }
}

void WeaponUpgradeDetail::SetUnlockedData() const
{
    currentLevelTxt->SetText(fmt::format("Lv.{}", Level()));
    ShowDamage(Level());

    const bool isForSale = HasNextLevel();
    plusDamageTxt->SetText(isForSale ? "+" + DamageText(_currentWeaponData->increaseDamagePerLevel) : "MAX");
    plusDamageTxt->color = isForSale ? GAIN_COLOR : Colors::WHITE;

    ShowPrice(UpgradeCost(), isForSale);
    unlockableIcon->SetActive(false);
    // Lit only when a tap would succeed, whereas the button itself works for any weapon with a
    // next level.
    upgradeableIcon->SetActive(isForSale && CanAfford(UpgradeCost()));
}

void WeaponUpgradeDetail::SetLockedData() const
{
    // Weapons are unlocked in the order of their ids: weapon 3 is offered once weapon 2 is
    // unlocked.
    const bool isNextInLine = IsUnlocked(_currentWeaponId - 1);
    // A locked weapon shows the damage that it would deal at level 1.
    ShowDamage(1);
    ShowPrice(_currentWeaponData->unlockPrice, isNextInLine);
    upgradeableIcon->SetActive(false);
    unlockableIcon->SetActive(isNextInLine);
}

void WeaponUpgradeDetail::ShowDamage(int level) const
{
    const float damage = _currentWeaponData->GetDamageByLevel(level);
    currentDamageTxt->SetText(DamageText(damage));
    noDamageNote->SetActive(damage <= 0);
}

void WeaponUpgradeDetail::ShowPrice(int price, bool isForSale) const
{
    priceTxt->Object().Parent()->SetActive(isForSale);
    priceTxt->SetText(std::to_string(price));
    // A price that is too high changes the colour but leaves the button working, so that a tap can
    // explain the refusal.
    priceTxt->color = CanAfford(price) ? _priceDefaultColor : noMoneyColor;
    SetButtonInteractable(isForSale);
}

void WeaponUpgradeDetail::SetButtonInteractable(bool isInteractable) const
{
    elementButton->SetInteractable(isInteractable);
}

void WeaponUpgradeDetail::OnButtonClick()
{
    // No data has been set yet, so there is nothing to sell.
    if (_currentWeaponData == nullptr) {
        return;
    }
    if (IsUnlocked(_currentWeaponId)) {
        UpgradeWeapon();
    } else {
        UnlockWeapon();
    }
}

void WeaponUpgradeDetail::UpgradeWeapon()
{
    // Paying comes last in the condition because it takes the currency: at the last level nothing
    // is spent.
    if (HasNextLevel() && Pay(UpgradeCost(), CANNOT_AFFORD_UPGRADE)) {
        PlayerModel::HeroData().SetWeaponUpgradeLevel(_currentHeroId, _currentWeaponId, Level() + 1);
        ShowPurchase();
    }
}

void WeaponUpgradeDetail::UnlockWeapon()
{
    // The special weapon needs the heavy one, and this is checked before any payment.
    if (_currentWeaponId == SPECIAL_WEAPON && !IsUnlocked(HEAVY_WEAPON)) {
        return;
    }
    if (Pay(_currentWeaponData->unlockPrice, "Not enough currency to unlock!")) {
        PlayerModel::HeroData().UnlockWeaponUpgrade(_currentHeroId, _currentWeaponId);
        ShowPurchase();
    }
}

bool WeaponUpgradeDetail::Pay(int price, std::string_view refusal) const
{
    if (PlayerModel::CurrencyData().SpendHeroCurrency(_currentHeroId, price)) {
        return true;
    }
    // Reached only when the spending is turned down; the callers then record nothing.
    ShowRefusal(refusal);
    priceTxt->color = noMoneyColor;
    return false;
}

void WeaponUpgradeDetail::ShowPurchase()
{
    // Redraws with the new level or the unlocked form before the owner is told.
    SetData(_currentHeroId, _currentWeaponId, _currentWeaponData);
    // A copy, because the screen replaces the callback while it redraws.
    if (const auto notify = onUpgradeSuccess) {
        notify(_currentWeaponId);
    }
    PlayClickAnimation();
    if (upgradeVFX) {
        upgradeVFX->Play();
    }
}

void WeaponUpgradeDetail::PlayClickAnimation()
{
    SceneObject& button = elementButton->Object();
    _clickTween.Kill();
    // A second tap may come while the button is still shrunk, so the scale starts again from 1.
    button.SetLocalScale(1);
    _clickTween = Sequence(*this)
                      .Append(Tweens::Scale(button, CLICKED_SCALE, CLICK_TIME))
                      .Append(Tweens::Scale(button, 1, RECOVER_TIME).SetEase(Ease::OutBack));
}

bool WeaponUpgradeDetail::IsUnlocked(int weaponId) const
{
    return PlayerModel::HeroData().IsWeaponUpgradeUnlocked(_currentHeroId, weaponId);
}

bool WeaponUpgradeDetail::CanAfford(int price) const
{
    // The exact amount is enough: a price of 50 can be paid with 50.
    return price <= PlayerModel::CurrencyData().GetHeroCurrency(_currentHeroId).Amount;
}

int WeaponUpgradeDetail::Level() const
{
    return PlayerModel::HeroData().GetWeaponUpgradeLevel(_currentHeroId, _currentWeaponId);
}

int WeaponUpgradeDetail::UpgradeCost() const
{
    // Rounds up, so a cost of 12.3 becomes 13. The price shown, the icon and the payment all use
    // this figure and so agree.
    return CeilToInt(_currentWeaponData->GetCostUpgradeByLevel(Level()));
}

bool WeaponUpgradeDetail::HasNextLevel() const
{
    // The level count is itself the last level: with a count of 10, level 9 can still be raised
    // and level 10 cannot.
    return _currentWeaponData->CanBeUpgraded() && Level() < SOWeaponData::GetLevelCount();
}

} // namespace Games::Scripts::UI
