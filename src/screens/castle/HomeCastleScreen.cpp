/*
 * Sells castle levels for gold and shows them as a vertical track of nodes. Creation builds the
 * nodes from the level table, sizes the line and the fill, and centres the current level once the
 * layout has settled. A purchase takes the gold and raises the level first, since the text, fill,
 * backgrounds and scroll that follow all read the stored level anew. Lookups turn a level into a
 * node index by subtracting 2. Between opening and closing, a change of gold also refreshes the
 * offer.
 */
#include "screens/castle/HomeCastleScreen.h"

#include "data/castle/SOCastleData.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "engine/canvas/Layout.h"
#include "foundation/helpers/NumberText.h"
#include "screens/Refusal.h"
#include "screens/counters/PlayerCurrencyView.h"
#include "ui/CenteredScroll.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace Games::Scripts::UI {
namespace {

// Level 1 is where everyone starts, and has no node.
constexpr int FIRST_NODE_LEVEL = 2;

constexpr float PULSE_SCALE = 1.5F;
constexpr float PULSE_TIME = 0.4F;
constexpr std::string_view NO_VALUE = "--";
constexpr std::string_view NOT_ENOUGH_GOLD = "Not enough gold to upgrade castle!";

// Empty when the table failed to load.
std::span<const CastleLevelData> Levels()
{
    const Handle<SOCastleData>& table = SOCastleData::Instance();
    return table ? std::span<const CastleLevelData>(table->stats) : std::span<const CastleLevelData>();
}

int LevelCount()
{
    return static_cast<int>(Levels().size());
}

// The nearest row, for a level outside the table. The table must not be empty.
const CastleLevelData& RowOf(int level)
{
    // With 10 rows, level 0 gives the first row and level 12 the last. Without rows the upper
    // bound would be 0, below the lower one, which std::clamp does not allow.
    return Levels()[static_cast<std::size_t>(std::clamp(level, 1, LevelCount()) - 1)];
}

int CurrentLevel()
{
    // A stored level below 1 reads as level 1, the first row of the table.
    return std::max(PlayerModel::CastleData().CurrentLevel, 1);
}

// A row that fails this for its own increase gets no node, and an offer that involves such a row
// shows a gain of 0.
bool HasStat(const CastleLevelData& row, CharacterStatType type)
{
    return std::ranges::any_of(row.stats, [type](const BaseStat& stat) { return stat.statType == type; });
}

// Rows hold totals, so the gain is the difference from the row before: 150 at level 3 after 120 at
// level 2 gives 30. Only a row below level 2 is measured from 0.
int GainOnNode(const CastleLevelData& row)
{
    const CharacterStatType type = row.increaseType;
    const float before = row.CastleLevel < FIRST_NODE_LEVEL ? 0 : RowOf(row.CastleLevel - 1).StatValue(type);
    return RoundToInt(row.StatValue(type) - before);
}

std::string DescribeUpgrade(const CastleLevelData& current, const CastleLevelData& next)
{
    const CharacterStatType type = next.increaseType;
    // Both rows must list the stat, or the difference would pass off a whole total as the gain, or
    // a missing one as a loss.
    const bool isKnown = HasStat(current, type) && HasStat(next, type);
    const float gain = isKnown ? next.StatValue(type) - current.StatValue(type) : 0;

    std::string_view label = "Tower";
    if (type == CharacterStatType::Hp) {
        label = "Tower HP";
    } else if (type == CharacterStatType::HpRegen) {
        label = "Tower Regen";
    }
    return fmt::format("{} <color=#4CFF00>+{}</color>", label,
                       NumberText::InDeviceCulture(NumberText::General(gain, NumberText::FLOAT_DIGITS)));
}

// Keeps the player's hand off a scrollbar, and gives it back also when the scroll is cut short by the next purchase.
class ScrollbarLock final {
public:
    explicit ScrollbarLock(Handle<Scrollbar> bar)
        : _bar(std::move(bar)), _wasInteractable(_bar && _bar->IsInteractable())
    {
        // The former state has been read by now, so a bar that was not interactable before the
        // scroll stays that way after it.
        Set(false);
    }

    ~ScrollbarLock() { Set(_wasInteractable); }
    // A copy would give the bar back at its own end, while the first lock still needs it held.
    ScrollbarLock(const ScrollbarLock&) = delete;
    ScrollbarLock& operator=(const ScrollbarLock&) = delete;

private:
    void Set(bool isInteractable) const
    {
        // There may be no bar: a scroll view can lack one, and the screen's own is optional.
        if (Scrollbar* bar = _bar.Get()) {
            bar->SetInteractable(isInteractable);
        }
    }

    // This must stay declared before `_wasInteractable`, whose initializer reads it.
    Handle<Scrollbar> _bar;
    bool _wasInteractable;
};

} // namespace

void HomeCastleScreen::WhenCreated()
{
    UIView::WhenCreated();
    if (scrollbar) {
        scrollbar->onValueChanged.AddListener(this, &HomeCastleScreen::OnScrollbarValueChanged);
    }
    levelUpCastleBtn->onClick.AddListener(this, &HomeCastleScreen::OnLevelUpCastle);
    // BuildTrack skips the first row, so it needs at least one. The button is already connected,
    // but without rows OnLevelUpCastle returns at once, as level 1 is above a count of 0.
    if (Levels().empty()) {
        return;
    }

    // The nodes come before the line, whose height is worked out from their number.
    BuildTrack();
    Layout::Rebuild(nodesContainer->Object());
    UpdateProgressLine();
    UpdateProgressFill();
    StartRoutine(IEFocusOnceLaidOut());
}

// Empties the container and the list together, so that no handle to a destroyed node stays behind,
// then adds nodes in the order of the table's rows.
void HomeCastleScreen::BuildTrack()
{
    SceneObject& container = nodesContainer->Object();
    for (SceneObject& child : container.Children()) {
        child.Destroy();
    }
    nodes.clear();

    const int highestLevel = PlayerModel::CastleData().MaxLevel;
    for (const CastleLevelData& row : Levels().subspan(1)) {
        if (HasStat(row, row.increaseType)) {
            RewardNode& node = nodePrefab.InstantiateComponent(&container);
            node.SetupCastle(highestLevel < row.CastleLevel ? locked : unlocked,
                             row.increaseType == CharacterStatType::Hp ? hp : regen, GainOnNode(row));
            nodes.emplace_back(node);
        }
    }
}

void HomeCastleScreen::OnOpen()
{
    UIView::OnOpen();
    // Gold may have changed while the screen was closed and not listening.
    UpdateUpgradeText();
    GameSignal::UI::ShowCurrency.Dispatch({CurrencyType::Gold, CurrencyType::Gem});
    GameSignal::OnCurrencyChange.AddListener(this, &HomeCastleScreen::OnCurrencyChange);
}

void HomeCastleScreen::OnClose(Callback onComplete)
{
    GameSignal::OnCurrencyChange.RemoveListener(this, &HomeCastleScreen::OnCurrencyChange);
    UIView::OnClose(std::move(onComplete));
}

void HomeCastleScreen::OnCurrencyChange(CurrencyType type, float /*amount*/)
{
    // Levels are priced in gold alone, so no other currency can change the offer.
    if (type == CurrencyType::Gold) {
        UpdateUpgradeText();
    }
}

void HomeCastleScreen::OnLevelUpCastle()
{
    // This must come before the payment: RowOf clamps, so at level 10 of 10 it would return the
    // last row again and charge its price a second time.
    if (CurrentLevel() >= LevelCount()) {
        return;
    }
    if (!PlayerModel::CurrencyData().Spend(CurrencyType::Gold, RowOf(CurrentLevel() + 1).PriceToPay())) {
        ShowRefusal(NOT_ENOUGH_GOLD);
        return;
    }
    PlayerModel::CastleData().LevelUp();

    UpdateUpgradeText();
    UpdateProgressFill();
    UpdateNodesState();
    // The current level is now the one just bought: going from 4 to 5 pulses index 3. The result
    // is null when there is no such node.
    if (RewardNode* bought = FindNode(CurrentLevel() - FIRST_NODE_LEVEL)) {
        bought->PlayUpgradeFx(PULSE_SCALE, PULSE_TIME);
    }
    // The gold counter does not follow the wallet by itself. This signal makes it read the reduced
    // amount, unless more than one gain is still being counted in.
    PlayerCurrencyView::ForceValue.Dispatch();
    FocusCurrentLevelSmooth(false);
}

void HomeCastleScreen::UpdateUpgradeText()
{
    const int level = CurrentLevel();
    // An empty table ends here too, since the level is at least 1 and the count is 0. That keeps
    // RowOf from being called without rows.
    if (level >= LevelCount()) {
        ShowOffer(Levels().empty() ? NO_VALUE : "MAX LEVEL", NO_VALUE, false);
        UpdateUpgradeableIcons(false, -1);
        return;
    }

    const CastleLevelData& next = RowOf(level + 1);
    const bool canAfford = PlayerModel::CurrencyData().GetCurrency(CurrencyType::Gold).Amount >= next.PriceToPay();
    ShowOffer(DescribeUpgrade(RowOf(level), next), std::to_string(next.PriceToPay()), canAfford);
    UpdateUpgradeableIcons(canAfford, level);
}

void HomeCastleScreen::ShowOffer(std::string_view text, std::string_view price, bool canBuy) const
{
    castleUpgradeTxt->SetText(text);
    priceTxt->SetText(price);
    levelUpCastleBtn->SetInteractable(canBuy);
    if (canBuy) {
        shinyEffectYoYo->Play();
    } else {
        shinyEffectYoYo->Stop();
    }
}

// Badges at most one node, the one after the current level's: at level 4 that is index 3, for
// level 5. When the upgrade is too dear or there is no such node, `next` is null, matches no node,
// and every badge goes off.
void HomeCastleScreen::UpdateUpgradeableIcons(bool canAffordUpgrade, int currentLevel)
{
    const RewardNode* next = canAffordUpgrade ? FindNode(currentLevel - FIRST_NODE_LEVEL + 1) : nullptr;
    for (const Handle<RewardNode>& node : nodes) {
        node->SetUpgradeable(node.Get() == next);
    }
}

void HomeCastleScreen::UpdateProgressLine()
{
    LayoutRect* line = progressLine ? progressLine->Find<LayoutRect>() : nullptr;
    if (line != nullptr && nodes.size() >= 2) {
        // The line runs from the middle of the first node to that of the last, so 9 nodes have 8
        // gaps and need 8 * 438 = 3504.
        line->SetHeight(static_cast<float>(nodes.size() - 1) * NODE_PITCH);
    }
}

void HomeCastleScreen::UpdateProgressFill()
{
    // Steps are the gaps between nodes. With 10 levels there are 8, and level 6 has climbed 4 of
    // them, which fills half. Level 1 has climbed -1 and fills nothing. With 2 levels there are 0
    // steps, and level 2 takes the full branch before anything is divided.
    const int steps = LevelCount() - FIRST_NODE_LEVEL;
    if (!progressFill || steps < 0) {
        return;
    }
    const int climbed = CurrentLevel() - FIRST_NODE_LEVEL;
    if (climbed >= steps) {
        progressFill->SetFillAmount(1);
    } else {
        progressFill->SetFillAmount(climbed > 0 ? static_cast<float>(climbed) / static_cast<float>(steps) : 0);
    }
}

void HomeCastleScreen::UpdateNodesState()
{
    int level = FIRST_NODE_LEVEL;
    for (const Handle<RewardNode>& node : nodes) {
        node->SetBackground(level <= CurrentLevel() ? unlocked : locked);
        ++level;
    }
}

// An index off either end is allowed and gives null, such as -1 for level 1 or one past the last
// node.
RewardNode* HomeCastleScreen::FindNode(int index) const
{
    return index >= 0 && index < std::ssize(nodes) ? nodes[static_cast<std::size_t>(index)].Get() : nullptr;
}

// The scroll position is worked out from the nodes' laid-out bounds, so this waits a frame,
// rebuilds the layout and waits once more before it jumps there without animation.
Routine HomeCastleScreen::IEFocusOnceLaidOut()
{
    co_await NextFrame();
    RebuildCastleScrollLayout();
    co_await NextFrame();
    FocusCurrentLevelSmooth(true);
}

void HomeCastleScreen::FocusCurrentLevelSmooth(bool instant)
{
    ScrollView* view = ResolveScrollRect();
    if (nodes.empty() || Levels().empty() || (view == nullptr && !scrollbar)) {
        return;
    }
    const int nodeCount = static_cast<int>(nodes.size());
    // Level 1 has no node and would give -1, so it is shown by the first node.
    const int index = std::clamp(CurrentLevel() - FIRST_NODE_LEVEL, 0, nodeCount - 1);

    // The bounds measured next are only right after the layout is up to date.
    RebuildCastleScrollLayout();
    const float position =
        view != nullptr ? ComputeVerticalNormalizedToCenterChild(view, FindNode(index)->Object().Find<LayoutRect>())
                        : ComputeFallbackScrollbarValue(index, nodeCount);

    // Two scrolls at once would both write the position. Ending the old one first also frees its
    // ScrollbarLock; otherwise the new lock would note the bar as not interactable and leave it so
    // at the end.
    _focusCoroutine.Stop();
    if (instant) {
        ApplyScrollVerticalNormalized(position, view);
    } else {
        _focusCoroutine = StartRoutine(IEScrollTo(position, view));
    }
}

Routine HomeCastleScreen::IEScrollTo(float target, Handle<ScrollView> view)
{
    Scrollbar* attached = view ? view->AttachedScrollbar() : nullptr;
    // The view's own bar is the one to hold, as it moves with the view; the screen's bar stands in
    // when there is none.
    const ScrollbarLock lock(attached != nullptr ? attached : scrollbar.Get());
    const float start = view ? view->NormalizedPosition() : scrollbar->Value();

    for (float progress = 0; progress < 1;) {
        // At 0.1 s a frame, progress rises by a third each time. A long frame may carry it past 1,
        // which the clamp below absorbs.
        progress += Time::DeltaTime() / FocusDuration;
        ApplyScrollVerticalNormalized(Lerp(start, target, Clamp01(progress)), view.Get());
        co_await NextFrame();
    }
    ApplyScrollVerticalNormalized(target, view.Get());
}

ScrollView* HomeCastleScreen::ResolveScrollRect() const
{
    return scrollRect ? scrollRect.Get() : nodesContainer->Object().FindInParents<ScrollView>();
}

void HomeCastleScreen::RebuildCastleScrollLayout() const
{
    // The nodes and the scrolling content both lie under the screen.
    Layout::Rebuild(Object());
}

float HomeCastleScreen::ComputeVerticalNormalizedToCenterChild(const ScrollView* view, const LayoutRect* target)
{
    if (view == nullptr || !view->content || target == nullptr) {
        return 1;
    }
    return CenteredScrollPosition(*view, target->BoundsIn(view->content->Object()).Center().y);
}

// Takes the nodes as evenly spread, since there is no view to measure: index 3 of 10 gives 3 / 9,
// about 0.33. A single node gives 0 and avoids dividing by 0.
float HomeCastleScreen::ComputeFallbackScrollbarValue(int targetIndex, int nodeCount)
{
    return nodeCount < 2 ? 0 : static_cast<float>(targetIndex) / static_cast<float>(nodeCount - 1);
}

void HomeCastleScreen::ApplyScrollVerticalNormalized(float value, ScrollView* view) const
{
    if (view != nullptr) {
        // Movement left over from a drag would carry the content away from the position set next.
        view->StopMovement();
        view->SetNormalizedPosition(value);
    } else if (scrollbar) {
        scrollbar->SetValue(value);
    }
}

} // namespace Games::Scripts::UI
