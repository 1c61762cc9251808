// Ends a battle that was won or lost: plays the chest meter, grants the reward, shows it as rows and as a shower of
// pickups, offers to double it, and leads on to the card popup or home. Nothing else grants a battle's reward or
// advances the campaign. It all runs on unscaled time.
#pragma once

#include "data/Prelude.h"
#include "data/records/CurrencyData.h"
#include "engine/canvas/Button.h"
#include "engine/render/Sprite.h"
#include "ui/views/UIPopup.h"

namespace Games::Scripts::UI {
class ChestProgress;
class RewardNode;
} // namespace Games::Scripts::UI

namespace Games::Scripts::UI::Popups {

struct HeroPeaceReward {
    int heroId = 0;
    int amount = 0;
};

class ResultBattlePopup final : public UIPopup<ResultBattlePopup> {
public:
    ResultBattlePopup();

    void InitWinResult(int level);
    // The percentage is the share of the level's enemies that were slain, from 0 to 1.
    void InitLoseResult(int level, float percentage);

    void OnOpen() override;
    void OnClose(Callback onComplete) override;

    // Hidden while the pickups are doubled or collected.
    Handle<SceneObject> content;
    Handle<Button> ContinueBtn;
    // Doubles the reward.
    Handle<Button> RewardBtn;
    Handle<SceneObject> viewWin;
    Handle<SceneObject> viewLose;
    Template<RewardNode> nodePrefab;
    // Hidden while the chest meter runs.
    Handle<SceneObject> rewardContent;
    Handle<SceneObject> rewardParent;
    Handle<ChestProgress> chestProgress;

    // The result on show, and what it has granted.
    bool isWin = false;
    std::vector<Handle<RewardNode>> nodes;
    std::vector<HeroPeaceReward> heroPeaces;
    CurrencyData rewardCurrency;

    // The wallet's part of a full reward.
    CurrencyData baseRewardCurrency;

private:
    void WhenStarted() override;

    Routine ShowResult(int level, float meterValue, float percentage);
    Routine GenerateRewards(int level, float percentage);
    const CurrencyData& AddCurrency(float percentage, int level);
    const std::vector<HeroPeaceReward>& AddHeroPeace();

    Routine AsyncGenerate3DItem(CurrencyData calculatedCurrency);
    Routine AsyncGenerateHeroPeaceNodes(std::vector<HeroPeaceReward> pieces);
    Routine ShowRow(Sprite icon, int amount, bool isHero, Routine spawnPickups);
    void ClearRewardNodes();
    void ClearRows();

    void OnClickContinueBtn();
    void OnClickRewardBtn();
    void GrantRewardDoubleCurrency();
    Routine DoubleAndContinueAsync();
    Routine SpawnDoubleReward3DItemsAsync() const;
    Routine CloseResultAndContinueAsync();

    void SetButtonsOffered(bool isOffered) const;
    void SetButtonsInteractable(bool interactable) const;

    bool _rewardDoubleClaimed = false;

    // What each row shows, in the order of the rows. Doubling showers the first two kinds again.
    std::vector<CurrencyEntry> _lastCurrency3dSpawn;
    std::vector<HeroCurrency> _lastHeroCurrency3dSpawn;
    std::vector<HeroPeaceReward> _lastHeroPeace3dSpawn;
};

} // namespace Games::Scripts::UI::Popups
