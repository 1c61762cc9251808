// The bar of page buttons along the bottom of the home screens: it opens the pages, enlarges the selected button and
// badges those where something can be bought. A manager of the main scene, hidden during a battle.
#pragma once

#include "data/records/CurrencyType.h"
#include "data/signals/GameState.h"
#include "engine/canvas/UiGroup.h"
#include "engine/tween/Tween.h"
#include "foundation/singletons/MonoSingleton.h"
#include "screens/home/HomePageButton.h"

namespace Games::Scripts::UI {

class HomePageManager final : public MonoSingleton<HomePageManager> {
public:
    // A bar that shows under an open popup still takes no taps.
    void Show();
    void Hide();

    // Works out every badge again.
    void ToggleIcon();
    void UpdateSelectedButton();
    void AddListenerButton(HomePageButton& item);

    void OnCurrencyChange(CurrencyType type, float amount);
    void OnHeroCurrencyChange(int heroId, float amount);
    void OnChangeGameSate(GameState state);

    // From left to right.
    std::vector<Handle<HomePageButton>> homePageButtons;
    Handle<UiGroup> cg;
    HomePage currentPage = HomePage::Fight;
    Vector2 buttonSize{194, 240};
    Vector2 selectedButtonSize{304, 240};
    Sprite selectedButtonSprite;
    Sprite unselectedButtonSprite;
    Vector2 selectedIconOffset{0, 70};
    Vector3 selectedIconScale{1.5F};
    float tweenDuration = 0.25F;
    Ease tweenEase = Ease::OutBack;

private:
    void WhenCreated() override;

    void SelectPage(HomePage page);
    void AnimateButton(HomePageButton& item, bool isSelected) const;
    void MakeRoomForButtons() const;

    Sequence _selection;
};

} // namespace Games::Scripts::UI
