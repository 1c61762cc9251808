// The castle page: a track with a node for each castle level from the second up, and the panel that sells the next one.
// The track is built once, with the screen; a purchase only recolours and scrolls it.
#pragma once

#include "data/records/CurrencyType.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/ShineSweep.h"
#include "screens/castle/RewardNode.h"
#include "ui/views/UIView.h"

namespace Games::Scripts::UI {

class HomeCastleScreen final : public UIView<HomeCastleScreen> {
public:
    // From one node's middle to the next, which the nodes' layout must keep to.
    static constexpr float NODE_PITCH = 438;
    static constexpr float FocusDuration = 0.3F;

    void OnOpen() override;
    void OnClose(Callback onComplete) override;

    void RefreshView() { UpdateUpgradeText(); }
    void OnCurrencyChange(CurrencyType type, float amount);
    void OnLevelUpCastle();

    void UpdateUpgradeText();
    void UpdateUpgradeableIcons(bool canAffordUpgrade, int currentLevel);
    void UpdateProgressLine();
    void UpdateProgressFill();
    void UpdateNodesState();

    // Scrolls the current level's node to the middle of the view, or as near as the track's ends allow.
    void FocusCurrentLevelSmooth(bool instant);
    ScrollView* ResolveScrollRect() const;
    void RebuildCastleScrollLayout() const;
    // Scroll positions run from 0 at the bottom to 1 at the top.
    static float ComputeVerticalNormalizedToCenterChild(const ScrollView* view, const LayoutRect* target);
    static float ComputeFallbackScrollbarValue(int targetIndex, int nodeCount);
    void ApplyScrollVerticalNormalized(float value, ScrollView* view) const;
    void OnScrollbarValueChanged(float /*value*/) {}

    // It holds nothing but the nodes.
    Handle<LayoutRect> nodesContainer;
    Template<RewardNode> nodePrefab;
    Handle<Button> levelUpCastleBtn;
    Handle<Label> priceTxt;
    Handle<Label> castleUpgradeTxt;
    // Either is enough. Without a scroll view of its own the screen takes the one around the nodes.
    Handle<Scrollbar> scrollbar;
    Handle<ScrollView> scrollRect;
    Handle<SceneObject> progressLine;
    Handle<Image> progressFill;
    Handle<ShineSweep> shinyEffectYoYo;
    // The backgrounds of the nodes, and their icons.
    Sprite unlocked;
    Sprite locked;
    Sprite regen;
    Sprite hp;
    // Level 2 first.
    std::vector<Handle<RewardNode>> nodes;

private:
    void WhenCreated() override;

    void BuildTrack();
    RewardNode* FindNode(int index) const;
    void ShowOffer(std::string_view text, std::string_view price, bool canBuy) const;

    Routine IEFocusOnceLaidOut();
    Routine IEScrollTo(float target, Handle<ScrollView> view);

    RoutineHandle _focusCoroutine;
};

} // namespace Games::Scripts::UI
