/*
 * Shows the current chapter with its landscape, progress nodes and monsters, and starts a battle
 * from the Fight button. The chapter is redrawn on opening and when a battle ends, and both also
 * clear the flag that lets only one battle be requested at a time. The battle itself is started by
 * others, who are reached through signals.
 */
#include "screens/home/HomeFightingScreen.h"

#include "data/campaign/SOThemesData.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "foundation/logging/LogConsole.h"
#include "ui/views/UIPopup.h"

#include <fmt/format.h>

namespace Games::Scripts::UI {
namespace {

// The boss's picture keeps to the frame that the page gives it.
constexpr int MONSTERS_AT_NATIVE_SIZE = 2;

} // namespace

void HomeFightingScreen::WhenCreated()
{
    UIView::WhenCreated();
    settingBtn->onClick.AddListener(this, &HomeFightingScreen::OnClickSetting);
    fightBtn->onClick.AddListener(this, &HomeFightingScreen::OnClickFightBtn);
}

void HomeFightingScreen::OnOpen()
{
    UIView::OnOpen();
    _isBattleRequested = false;
    GameSignal::UI::ShowCurrency.Dispatch({CurrencyType::Gold, CurrencyType::Gem});
    UpdateViewChapter();
    GameSignal::Battle::OnEndBattle.AddListener(this, &HomeFightingScreen::OnEndBattle);
}

void HomeFightingScreen::OnClose(Callback onComplete)
{
    GameSignal::Battle::OnEndBattle.RemoveListener(this, &HomeFightingScreen::OnEndBattle);
    UIView::OnClose(std::move(onComplete));
}

void HomeFightingScreen::OnClickFightBtn()
{
    // A second tap before the battle ends, or a tap while a popup is open, must not start another
    // battle.
    if (_isBattleRequested || UIPopup<>::IsPopupOn()) {
        return;
    }
    _isBattleRequested = true;

    LogConsole::LogInfo(*this, "OnClickFightBtn");
    GameSignal::Battle::OnBeginStartBattle.Dispatch(PlayerModel::ProgressData().CurrentLevel);
    GameSignal::OnChangeGameSate.Dispatch(GameState::GamePlay);
}

void HomeFightingScreen::OnClickSetting()
{
    Log::Info("OnClickSetting");
}

void HomeFightingScreen::OnEndBattle()
{
    _isBattleRequested = false;
    UpdateViewChapter();
}

void HomeFightingScreen::UpdateViewChapter()
{
    const Handle<SOThemesData>& themes = SOThemesData::Instance();
    const std::optional<ThemeData> theme = themes ? themes->GetThemeData() : std::nullopt;
    const SOThemeItem* item = themes ? themes->currentThemeData() : nullptr;
    // Runs before the check below, so a landscape is chosen even without chapter data, as for
    // theme 1.
    ShowLandscape(theme ? theme->themeIndex : 1);
    if (!theme || item == nullptr) {
        txtNameChapter->SetText("");
        levelTxt->SetText("");
        // With no nodes wanted, each one that exists is hidden.
        SyncProgressNodes(0, 0);
        UpdateMonsterIcons(nullptr);
        return;
    }

    // At least 1, because the clamp below needs an upper bound no lower than its lower one.
    const int total = std::max(item->levelAmount, 1);
    // Keeps the label and the nodes within the chapter: level 7 of 5 reads 5/5.
    const int active = std::clamp(theme->themeLevel, 1, total);
    txtNameChapter->SetText(fmt::format("{}. {}", theme->realThemeIndex, item->nameTheme));
    levelTxt->SetText(fmt::format("Area {}/{}", active, total));
    SyncProgressNodes(total, active);
    UpdateMonsterIcons(&item->SOEnemyData);
}

void HomeFightingScreen::ShowLandscape(int themeIndex) const
{
    for (std::size_t i = 0; i < landscapes.size(); ++i) {
        // Themes count from 1 and go round the landscapes: with 3 of them, theme 5 gives (5 - 1) %
        // 3 = 1, the second. An empty list never gets here, so the remainder is not taken by 0.
        landscapes[i]->SetActive(i == static_cast<std::size_t>(themeIndex - 1) % landscapes.size());
    }
}

void HomeFightingScreen::SyncProgressNodes(int totalNodes, int activeCount)
{
    // Without a container or a prefab, the nodes in `levelProgressNodes` are used instead.
    const bool makesNodes = nodeContainer && nodePrefab;
    // Adds only what is lacking. Nodes left over from a longer chapter stay and are hidden below.
    while (makesNodes && std::ssize(_runtimeNodes) < totalNodes) {
        _runtimeNodes.emplace_back(nodePrefab.InstantiateComponent(nodeContainer.Get()));
    }

    int index = 0;
    for (const Handle<Image>& node : makesNodes ? _runtimeNodes : levelProgressNodes) {
        if (node) {
            // For 5 nodes with 2 active, indexes 0 and 1 get the active sprite, 2 to 4 the
            // inactive one, and later ones are hidden.
            node->sprite = index < activeCount ? activeNodeSprite : inactiveNodeSprite;
            node->Object().SetActive(index < totalNodes);
        }
        // Counts empty handles too, so the nodes after a gap keep their places.
        ++index;
    }
}

void HomeFightingScreen::UpdateMonsterIcons(const SOEnemyData* enemyData)
{
    const bool hasEnemies = enemyData != nullptr && !enemyData->characters.empty();
    int id = 0;
    for (const Handle<Image>& image : monsterIcons) {
        // Ids count from 1 and advance before the check for an empty handle, so each image keeps
        // its own monster.
        ++id;
        if (!image) {
            continue;
        }
        image->sprite = hasEnemies ? enemyData->Get(id).icon : Sprite();
        if (id <= MONSTERS_AT_NATIVE_SIZE) {
            image->SetNativeSize();
        }
        // An image without an icon is hidden, which also clears them all when there are no
        // enemies.
        image->Object().SetActive(static_cast<bool>(image->sprite));
    }
}

} // namespace Games::Scripts::UI
