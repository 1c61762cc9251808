/*
 * Builds the popup shown after a battle and the template of its reward rows. Titles, rewards,
 * chest meter and buttons lie under one content object, which can be hidden as a whole, while the
 * sign for a doubled reward lies beside it in the safe area. CollectStaging sits on the content
 * and reacts to its being shown or hidden: hiding lightens the dimmer, and showing restores it and
 * removes the sign. Pressing the reward button is what brings up the sign.
 */
#include "app/rewards/ResultPopup.h"

#include "app/ViewCatalogues.h"
#include "app/kit/Kit.h"
#include "app/rewards/ChestMeter.h"
#include "app/rewards/PickupHeap.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/CanvasTweens.h"
#include "screens/castle/RewardNode.h"
#include "screens/result/ResultBattlePopup.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;
using UI::Popups::ResultBattlePopup;

// The popup refers to the row template by this key, under which RegisterResultPopup registers it.
constexpr const char* ROW_TEMPLATE = "ui/reward-row";
constexpr Vector2 ROW_SIZE{288, 132};
constexpr int ROW_COLUMNS = 3;

// From the top down, measured from the middle of the safe area. The heap of pickups lies between rows and buttons.
constexpr float EMBLEM_Y = 668;
constexpr float RIBBON_Y = 500;
constexpr float ROWS_TOP = 408;
constexpr float SIGN_Y = 380;
constexpr float CHEST_Y = 40;
constexpr float BUTTONS_Y = -810;

// Dresses the stage for as long as the result's content, on which it sits, is hidden: the dimmer lifts, so that the
// page bar shows where the pickups fly to.
class CollectStaging final : public Component {
public:
    // WhenEnabled uses both handles unchecked, so they must be set before the content is first
    // enabled.
    Handle<Image> dimmer;
    Handle<SceneObject> doubleSign;

private:
    static constexpr float LIFTED_ALPHA = 0.15F;
    static constexpr float LIFT_TIME = 0.4F;

    void WhenEnabled() override
    {
        // A fade still running from the last collection would go on changing the colour that is
        // restored here.
        _lift.Kill();
        dimmer->color = Palette::PRIZE_DIMMER;
        doubleSign->SetActive(false);
    }

    void WhenDisabled() override
    {
        // Disabling can also be part of tearing the popup down, when the dimmer may already be
        // gone.
        if (dimmer) {
            // The tween is kept so that WhenEnabled can stop it. It runs on unscaled time, so a
            // paused game does not hold it up.
            _lift = Tweens::Fade(*dimmer, LIFTED_ALPHA, LIFT_TIME).Unscaled();
        }
    }

    Tween _lift;
};

// Has the part spring up from nothing whenever it is shown.
void MakePopIn(Parent part)
{
    auto& player = part.Object().Add<ClipPlayer>();
    player.clock = Clock::Unscaled;
    player.autoPlay = "PopIn";
    // The clip carries the name set as autoPlay, which is how it gets started. It grows the part
    // from 0.3 of its size to full size in 0.3 seconds, with a slight overshoot at the end.
    player.AddClip(player.autoPlay).Scale(part.Object(), {{0, 0.3F}, {0.3F, 1, Ease::OutBack}});
}

void BuildRow(SceneObject& root)
{
    AtCenter({}, ROW_SIZE).ApplyTo(LayoutRect::Of(root));
    auto& row = root.Add<UI::RewardNode>();
    row.bg = AddPanel(root, "Well", Stretched(), Panel::Well);
    row.icon = AddImage(root, "Icon", AtLeft({70, 0}, {88, 88}));
    // The icon is centred at 70 and 88 wide, so it ends at 114; the amount starts at 124.
    row.valueTxt = AddLabel(root, "Amount", Stretched({124, 0, 16, 0}), {}, Text::HEADING.Sized(58));
}

SceneObject& AddVictoryTitle(Parent parent)
{
    LayoutRect& title = AddBox(parent, "Victory");
    AddRays(title, AtCenter({0, EMBLEM_Y - 40}, {860, 860}), Palette::GOLD.base.WithAlpha(0.7F));
    MakePopIn(AddImage(title, "Emblem", AtCenter({0, EMBLEM_Y}), "emblem-victory"));
    AddRibbon(title, "Title", AtCenter({0, RIBBON_Y}, {860, 0}), "Victory!");
    AddSparkles(title, {{-330, 690}, {350, 730}, {-430, 620}, {300, 630}, {440, 650}});
    return title.Object();
}

SceneObject& AddDefeatTitle(Parent parent)
{
    LayoutRect& title = AddBox(parent, "Defeat");
    MakePopIn(AddImage(title, "Emblem", AtCenter({0, EMBLEM_Y}), "emblem-defeat"));
    AddRibbon(title, "Title", AtCenter({0, RIBBON_Y}, {860, 0}), "Defeat", RibbonColor::Grey);
    return title.Object();
}

SceneObject& AddDoubleSign(Parent parent)
{
    LayoutRect& sign = AddBox(parent, "DoubleSign", AtCenter({0, SIGN_Y}));
    AddRays(sign, Sized(760, 760), Palette::GOLD.light.WithAlpha(0.55F));
    // The throb is on the label alone, while the pop-in below scales the whole sign with its rays
    // and ribbon.
    MakeThrob(AddLabel(sign, "Factor", AtCenter({0, 60}), "x2", Text::DISPLAY.Sized(230).In(Palette::GOLD.base)), 1.08F,
              0.8F);
    AddRibbon(sign, "Title", AtCenter({0, -160}, {900, 0}), "Double Reward!");
    AddSparkles(sign, {{-280, 130}, {270, 170}, {-370, 20}, {350, 40}});
    MakePopIn(sign);
    return sign.Object();
}

void AddRewards(ResultBattlePopup& popup, Parent parent)
{
    LayoutRect& rewards = AddBox(parent, "Rewards");
    popup.rewardContent = rewards.Object();
    // The glow reaches beyond the heap on all sides, 1421 by 754 for a heap of 980 by 520. The
    // picture has to give up its own proportions to fill that oval.
    AddImage(rewards, "HeapGlow", AtCenter(HEAP_CENTER, HEAP_SIZE * 1.45F), "glow",
             Palette::VIOLET.base.WithAlpha(0.75F))
        .keepsAspect = false;

    // It hangs from its top edge, and grows downwards as the rows come.
    const Image& panel = AddPanel(rewards, "Rows", AtCenter({0, ROWS_TOP}, {960, 0}));
    // With the pivot on top, the position names the upper edge, which stays at 408 as the height
    // changes.
    panel.Rectangle().SetPivot(Anchor::TOP);
    // Three cells and two gaps take 3 * 288 + 2 * 14 = 892 of the panel's 960. Three rows with
    // padding are 3 * 132 + 2 * 14 + 68 = 492 high and end at -84, still above the heap, whose top
    // is at -140.
    auto& grid = panel.Object().Add<GridLayout>(ROW_SIZE, Vector2(14), ROW_COLUMNS);
    grid.padding = {0, 30, 0, 38};
    grid.fitsHeight = true;
    grid.alignsLastRow = true;
    popup.rewardParent = panel.Object();
    popup.nodePrefab = Template<UI::RewardNode>(ROW_TEMPLATE);
}

Button& AddChoice(Parent parent, std::string name, float x, ButtonColor color, std::string_view text)
{
    // At -250 and 250 the two buttons end 15 from the middle, which leaves 30 between them.
    Button& button = AddButton(parent, std::move(name), AtCenter({x, BUTTONS_Y}, {470, 170}), color, text);
    MakePopIn(button);
    return button;
}

void BuildResultPopup(ResultBattlePopup& popup)
{
    LayoutRect& safeArea = FramePopup(popup, Palette::PRIZE_DIMMER);
    LayoutRect& content = AddBox(safeArea, "Result");
    popup.content = content.Object();

    popup.viewWin = AddVictoryTitle(content);
    popup.viewLose = AddDefeatTitle(content);
    AddRewards(popup, content);
    popup.chestProgress = AddChestMeter(content, AtCenter({0, CHEST_Y}));

    popup.ContinueBtn = AddChoice(content, "Continue", -250, ButtonColor::Blue, "Continue");
    popup.RewardBtn = AddChoice(content, "Double", 250, ButtonColor::Gold, "Claim x2");
    AddShine(*popup.RewardBtn).Play();

    auto& staging = content.Add<CollectStaging>();
    // FramePopup returns only the safe area, so the dimmer is looked up as the first image the
    // search meets in the popup. An image that came before it would be faded in its place.
    // Inactive objects are included, so the search does not depend on the popup being shown.
    staging.dimmer = popup.Object().FindInChildren<Image>(Search::IncludeInactive);
    // Placed in the safe area and not in the content, so that it stays visible once the content is
    // hidden.
    staging.doubleSign = AddDoubleSign(safeArea);
    // The sign stays up after the press until the content is next enabled, when CollectStaging
    // hides it.
    popup.RewardBtn->onClick.AddListener(&staging, [sign = staging.doubleSign] { sign->SetActive(true); });
}

} // namespace

void RegisterResultPopup()
{
    ObjectTemplate::Register(ROW_TEMPLATE, BuildRow);
    RegisterPopup<ResultBattlePopup>(BuildResultPopup);
}

} // namespace Games::Scripts::App
