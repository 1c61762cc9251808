// One hero at a time: the picture, the power, the six faces of the die and the three weapons, with buttons that step
// through the unlocked heroes. Whoever opens it names the hero through `InitView`.
#pragma once

#include "screens/heroes/DiceSideDetailUI.h"
#include "screens/heroes/WeaponUpgradeDetail.h"
#include "ui/views/UIView.h"

namespace Games::Scripts::UI {

class HomeHeroDetailScreen final : public UIView<HomeHeroDetailScreen> {
public:
    void OnOpen() override;
    void OnClose(Callback onComplete) override;

    void InitView(int heroId);
    void RefreshSides() const;
    static int CalculateTotalPower(int heroId);

    // Both go round the unlocked heroes in the order of their ids.
    void OnNextClick();
    void OnPreviousClick();
    static void OnBackClick();

    void OnCurrencyChange(int heroId, float amount);
    void OnWeaponUpgradeSuccess(int weaponId);

    Handle<Button> btnBack;
    Handle<Label> heroNameTxt;
    std::vector<Handle<DiceSideDetailUI>> sides;
    Handle<Image> heroFull;
    Handle<Label> powerTxt;
    Handle<Button> btnNext;
    Handle<Button> btnPrevious;
    std::vector<Handle<WeaponUpgradeDetail>> weapons;

    int currentHeroId = 1;
    std::vector<int> unlockedHeroIds;

private:
    void WhenCreated() override;

    void RefreshNavigation();
    void RefreshWeapons();
    void StepThroughHeroes(int step);
};

} // namespace Games::Scripts::UI
