// The fight page, which the game opens on: the current chapter with its monsters and areas, and the button that starts
// a battle.
#pragma once

#include "data/Prelude.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/ObjectTemplate.h"
#include "ui/views/UIView.h"

namespace Games::Scripts::SOData {
struct SOEnemyData;
}

namespace Games::Scripts::UI {

class HomeFightingScreen final : public UIView<HomeFightingScreen> {
public:
    void OnOpen() override;
    void OnClose(Callback onComplete) override;

    void RefreshView() { UpdateViewChapter(); }
    // Does nothing under a popup, or when the battle has been asked for already.
    void OnClickFightBtn();
    void OnClickSetting();
    void OnEndBattle();

    void UpdateViewChapter();
    void SyncProgressNodes(int totalNodes, int activeCount);
    // Null hides them all.
    void UpdateMonsterIcons(const SOEnemyData* enemyData);

    Handle<Button> settingBtn;
    Handle<Button> fightBtn;
    Handle<Label> txtNameChapter;
    // One for each theme, in their order. Themes beyond them start again from the first.
    std::vector<Handle<SceneObject>> landscapes;
    // For the enemies with the ids 1, 2 and so on.
    std::vector<Handle<Image>> monsterIcons;
    Handle<Label> levelTxt;
    // Fixed nodes, for a page that has no template to make them from.
    std::vector<Handle<Image>> levelProgressNodes;
    Handle<SceneObject> nodeContainer;
    Template<Image> nodePrefab;
    Sprite activeNodeSprite;
    Sprite inactiveNodeSprite;

private:
    void WhenCreated() override;
    void ShowLandscape(int themeIndex) const;

    std::vector<Handle<Image>> _runtimeNodes;
    bool _isBattleRequested = false;
};

} // namespace Games::Scripts::UI
