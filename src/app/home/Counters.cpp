/*
 * Builds the counter row from the WALLET table: each entry becomes a pill with its view and a
 * template for the item that flies to it, while one spawner and one decrease label serve all three
 * views. A counter for the hero currency follows at the end of the row. CurrencyManagerUI on the
 * row holds the views, and CurrencyController is added to the stage last.
 */
#include "app/home/Counters.h"

#include "app/kit/Kit.h"
#include "screens/counters/CurrencyController.h"
#include "screens/counters/CurrencyManagerUI.h"
#include "ui/flying/CurrencyMoveSpawner.h"

#include <array>

namespace Games::Scripts::App {
namespace {

using namespace Kit;

struct WalletCurrency {
    CurrencyType type;
    const char* name;
    const char* icon;
};

constexpr std::array<WalletCurrency, 3> WALLET{{
    {CurrencyType::Gold, "Gold", "icon-coin"},
    {CurrencyType::Gem, "Gem", "icon-gem"},
    {CurrencyType::SkillBottle, "SkillBottle", "icon-bottle"},
}};

// Three of them fill the width of a phone.
constexpr Spot COUNTER_SPOT = Sized(286, 76);
constexpr float COUNTER_GAP = 62;
// Three counters and two gaps take 3 × 286 + 2 × 62 = 982 units, so with this margin they end at
// 1044.
constexpr float LEFT_MARGIN = 62;
constexpr Spot FLYING_ITEM_SPOT = Sized(84, 84);

void BuildSpawner(SceneObject& root)
{
    auto& spawner = root.Add<UI::CurrencyMoveSpawner>();
    spawner.offsetY = 0.3F;
    spawner.maxRadius = 0.9F;
    spawner.baseMoveSpeedPerUnit = 0.035F;
    spawner.timeMoveStep1 = 0.16F;
    spawner.timeBwSpawnItem = 0.02F;
    spawner.timeDelayMove = 0.02F;
}

void BuildDecreaseLabel(SceneObject& root)
{
    Sized(240, 60).ApplyTo(LayoutRect::Of(root));
    root.Add<Label>("", Text::LABEL.size);
}

ObjectTemplate RegisterFlyingItem(std::string_view icon)
{
    // The key joins the prefix and the icon, as in "ui/flying-icon-gem", so each currency has its
    // own template. The sprite is captured by value because the builder can run after this
    // function has returned.
    return ObjectTemplate::Register("ui/flying-" + std::string(icon), [sprite = MenuSprite(icon)](SceneObject& root) {
        FLYING_ITEM_SPOT.ApplyTo(LayoutRect::Of(root)).Add<Image>(sprite);
    });
}

UI::PlayerCurrencyView& AddWalletCounter(Parent row, const WalletCurrency& currency)
{
    const Counter counter = AddCounter(row, currency.name, COUNTER_SPOT, currency.icon);
    auto& view = counter.pill.Object().Add<UI::PlayerCurrencyView>();
    view.type = currency.type;
    view.playerCurrencyTxt = counter.amount;
    view.cg = counter.pill.Object().Add<UiGroup>();
    // Items fly to the icon, not to the middle of the pill.
    view.targetFly = counter.icon.Object();
    view.coinPrefab = RegisterFlyingItem(currency.icon);
    return view;
}

UI::HeroCurrencyView& AddHeroCounter(Parent row)
{
    // No icon is named here, unlike for the wallet; the view holds the image instead.
    const Counter counter = AddCounter(row, "HeroCurrency", COUNTER_SPOT);
    auto& view = counter.pill.Object().Add<UI::HeroCurrencyView>();
    view.heroCurrencyImg = counter.icon;
    view.heroCurrencyTxt = counter.amount;
    return view;
}

} // namespace

void AddCounters(const Stage& stage)
{
    // The row's top edge lies 8 units below the top of the safe area.
    RowLayout& row = AddRow(AddSafeArea(stage.counters), "CurrencyManagerUI",
                            AcrossTop(-COUNTER_BAR_HEIGHT / 2 - 8, COUNTER_BAR_HEIGHT), COUNTER_GAP);
    row.alignment = Anchor::LEFT;
    row.padding.left = LEFT_MARGIN;
    auto& manager = row.Object().Add<UI::CurrencyManagerUI>();

    const ObjectTemplate spawner = ObjectTemplate::Register("ui/currency-spawner", BuildSpawner);
    const ObjectTemplate decreaseLabel = ObjectTemplate::Register("ui/currency-decrease", BuildDecreaseLabel);
    for (const WalletCurrency& currency : WALLET) {
        UI::PlayerCurrencyView& view = AddWalletCounter(row, currency);
        view.spawnerPrefab = spawner;
        view.textFlyPrefab = decreaseLabel;
        manager.playerCurrencyViews.emplace_back(view);
    }
    manager.heroCurrencyView = AddHeroCounter(row);

    stage.AddManager<UI::CurrencyController>();
}

} // namespace Games::Scripts::App
