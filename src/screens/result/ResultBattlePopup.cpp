/*
 * Turns a battle's outcome into a saved reward, then shows it. Both Init methods start ShowResult,
 * which waits for the chest meter before GenerateRewards pays the player and brings in the rows
 * with their pickups. The buttons come last. Continuing collects the pickups, closes the popup and
 * moves on; the reward button first pays the currencies again and showers them once more. For
 * that, rewardCurrency and the lists of last spawns must keep their contents until the popup is
 * done.
 */
#include "screens/result/ResultBattlePopup.h"

#include "data/heroes/SOHeroDiceData.h"
#include "data/looks/SOSpriteGame.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "foundation/helpers/Saturate.h"
#include "foundation/pool/VelPool.h"
#include "foundation/time/TimeController.h"
#include "screens/castle/RewardNode.h"
#include "screens/home/HomePageManager.h"
#include "screens/hud/GameplayScreen.h"
#include "screens/pickups/ResultHandler.h"
#include "screens/result/ChestProgress.h"
#include "screens/unpack/UnpackCardPopup.h"

namespace Games::Scripts::UI::Popups {
namespace {

constexpr int FULL_HERO_CURRENCY = 40;
constexpr int PIECES_FOR_A_WIN = 2;
constexpr float FULL_METER = 100;

constexpr float ROW_COUNT_TIME = 0.2F;
constexpr float ROW_START_SCALE = 0.6F;
constexpr float ROW_INTERVAL = 0.1F;
constexpr float PICKUP_INTERVAL = 0.005F;

// Rounds down, so small amounts vanish early: half of 5 gives 2, and 1 gives nothing below a full
// share.
int ShareOf(int fullAmount, float percentage)
{
    return FloorToInt(static_cast<float>(fullAmount) * percentage);
}

Routine PickupsOf(const CurrencyEntry& entry)
{
    return ResultHandler::Instance().SpawnCurrencyGradual(entry.Type, entry.Amount, PICKUP_INTERVAL);
}

Routine PickupsOf(const HeroCurrency& entry)
{
    return ResultHandler::Instance().SpawnHeroCurrencyGradual(entry.HeroId, entry.Amount, PICKUP_INTERVAL);
}

// The entries are taken by value, because this waits over many frames while ClearRows may empty
// the popup's own lists. An entry of zero costs no wait.
template <class Entry>
Routine SpawnOneAfterAnother(std::vector<Entry> entries)
{
    for (const Entry& entry : entries) {
        if (entry.Amount > 0) {
            co_await PickupsOf(entry);
            co_await UnscaledSeconds(ROW_INTERVAL);
        }
    }
}

} // namespace

ResultBattlePopup::ResultBattlePopup()
{
    // The amounts for a full share. A lost battle pays a part of them.
    baseRewardCurrency.currencies = {{CurrencyType::Gold, 5}, {CurrencyType::Gem, 1}, {CurrencyType::SkillBottle, 20}};
}

void ResultBattlePopup::WhenStarted()
{
    ContinueBtn->onClick.AddListener(this, &ResultBattlePopup::OnClickContinueBtn);
    RewardBtn->onClick.AddListener(this, &ResultBattlePopup::OnClickRewardBtn);
}

void ResultBattlePopup::OnOpen()
{
    UIPopup::OnOpen();
    GameplayScreen::CloseView();
    TimeController::Instance().NoBattleTime();

    SetButtonsOffered(false);
    rewardCurrency.ClearCurrencies();
    // Each opening allows one doubling, and the reward of the last battle must not be there to be
    // doubled.
    _rewardDoubleClaimed = false;
    ClearRows();
}

void ResultBattlePopup::OnClose(Callback onComplete)
{
    ClearRewardNodes();
    UIPopup::OnClose(std::move(onComplete));
}

void ResultBattlePopup::InitWinResult(int level)
{
    isWin = true;
    // The meter takes a percentage and the reward a factor, so a full win is 100 for the one and 1
    // for the other.
    StartAsync(ShowResult(level, FULL_METER, 1));
}

void ResultBattlePopup::InitLoseResult(int level, float percentage)
{
    isWin = false;
    // One value serves both, so it has to be a fraction: 0.5 fills the meter to 50% and pays half
    // of each base amount.
    StartAsync(ShowResult(level, percentage, percentage));
}

Routine ResultBattlePopup::ShowResult(int level, float meterValue, float percentage)
{
    viewLose->SetActive(!isWin);
    viewWin->SetActive(isWin);
    content->SetActive(true);
    rewardContent->SetActive(false);
    // The meter hid itself at the end of its last run.
    chestProgress->Object().SetActive(true);
    co_await chestProgress->Init(meterValue);

    rewardContent->SetActive(true);
    co_await GenerateRewards(level, percentage);
}

Routine ResultBattlePopup::GenerateRewards(int level, float percentage)
{
    ClearRows();
    SetButtonsOffered(false);

    // No wait may come between these: the store commits once a frame, so the reward is saved whole or not at all.
    if (isWin) {
        PlayerModel::ProgressData().LevelUp();
    }
    // Paid before any row appears, so the rows and pickups only show what the player already owns.
    const CurrencyData& wallet = AddCurrency(percentage, level);
    const std::vector<HeroPeaceReward>& pieces = AddHeroPeace();

    co_await AsyncGenerate3DItem(wallet);
    co_await AsyncGenerateHeroPeaceNodes(pieces);
    SetButtonsOffered(true);
}

const CurrencyData& ResultBattlePopup::AddCurrency(float percentage, int level)
{
    rewardCurrency.ClearCurrencies();
    for (const CurrencyEntry& full : baseRewardCurrency.currencies) {
        rewardCurrency.currencies.emplace_back(full.Type, ShareOf(full.Amount, percentage));
    }
    // The level comes on top of the share and is not scaled by it: a win at level 7 pays 5 + 7 =
    // 12 gold, a half share 2 + 7 = 9. The sum stops at the limit instead of overflowing.
    int& gold = rewardCurrency.GetCurrency(CurrencyType::Gold).Amount;
    gold = SaturatingAdd(gold, level);

    // Each unlocked hero gets the same amount, 20 of its own currency for a half share.
    for (const int heroId : SOHeroDiceData::Instance()->GetUnlockedHeroIds()) {
        rewardCurrency.HeroCurrencies.emplace_back(heroId, ShareOf(FULL_HERO_CURRENCY, percentage));
    }

    PlayerModel::CurrencyData().AddAllCurrency(rewardCurrency);
    return rewardCurrency;
}

const std::vector<HeroPeaceReward>& ResultBattlePopup::AddHeroPeace()
{
    heroPeaces.clear();
    const int heroId = SOHeroDiceData::Instance()->GetClosestLockedHeroId();
    // An id of 0 stands for no locked hero. Then, and after a loss, the list stays empty and no
    // row is shown for it.
    if (heroId != 0 && isWin) {
        heroPeaces.emplace_back(heroId, PIECES_FOR_A_WIN);
        PlayerModel::HeroData().AddUnlockPeace(heroId, PIECES_FOR_A_WIN);
    }
    return heroPeaces;
}

// Works on a copy, since the rows take many frames and rewardCurrency may be cleared meanwhile.
// Each entry is also noted for the second shower, even a zero one, which is skipped there.
Routine ResultBattlePopup::AsyncGenerate3DItem(CurrencyData calculatedCurrency)
{
    const Handle<SOSpriteGame> sprites = SOSpriteGame::Instance();
    for (const CurrencyEntry& entry : calculatedCurrency.currencies) {
        _lastCurrency3dSpawn.push_back(entry);
        co_await ShowRow(sprites->GetCurrencyIcon(entry.Type), entry.Amount, false, PickupsOf(entry));
    }
    for (const HeroCurrency& entry : calculatedCurrency.HeroCurrencies) {
        _lastHeroCurrency3dSpawn.push_back(entry);
        co_await ShowRow(sprites->GetCurrencyIcon(entry.HeroId), entry.Amount, false, PickupsOf(entry));
    }
}

Routine ResultBattlePopup::AsyncGenerateHeroPeaceNodes(std::vector<HeroPeaceReward> pieces)
{
    for (const auto [heroId, amount] : pieces) {
        if (amount > 0) {
            _lastHeroPeace3dSpawn.emplace_back(heroId, amount);
            co_await ShowRow(SOHeroDiceData::Instance()->GetProgressIcon(heroId), amount, true,
                             ResultHandler::Instance().SpawnHeroPeaceGradual(heroId, amount, PICKUP_INTERVAL));
        }
    }
}

Routine ResultBattlePopup::ShowRow(Sprite icon, int amount, bool isHero, Routine spawnPickups)
{
    RewardNode& row = VelPool::Spawn(nodePrefab, rewardParent.Get());
    nodes.emplace_back(row);
    row.SetUpResultAnimated(icon, amount, ROW_COUNT_TIME, ROW_START_SCALE, isHero);
    // Not awaited: the pickups rain down while the next row follows after ROW_INTERVAL.
    StartAsync(std::move(spawnPickups));
    co_await UnscaledSeconds(ROW_INTERVAL);
}

// Rows come from the pool and go back to it, each before its entry is dropped from the list.
void ResultBattlePopup::ClearRewardNodes()
{
    while (!nodes.empty()) {
        VelPool::DeSpawn(nodes.back());
        nodes.pop_back();
    }
}

// The notes for the second shower go with the rows they belong to, or a later doubling would
// replay an earlier battle.
void ResultBattlePopup::ClearRows()
{
    ClearRewardNodes();
    _lastCurrency3dSpawn.clear();
    _lastHeroCurrency3dSpawn.clear();
    _lastHeroPeace3dSpawn.clear();
}

void ResultBattlePopup::OnClickContinueBtn()
{
    // Collecting takes a while, and a second tap during it would start a second closing.
    SetButtonsInteractable(false);
    StartAsync(CloseResultAndContinueAsync());
}

void ResultBattlePopup::OnClickRewardBtn()
{
    SetButtonsInteractable(false);
    // Paid at once, before the shower, so the doubling does not depend on the animation reaching
    // its end.
    GrantRewardDoubleCurrency();
    content->SetActive(false);
    StartAsync(DoubleAndContinueAsync());
}

void ResultBattlePopup::GrantRewardDoubleCurrency()
{
    const bool isEmpty = rewardCurrency.currencies.empty() && rewardCurrency.HeroCurrencies.empty();
    // The exchange comes first, so the claim is used up by the first call whatever the reward
    // holds. The amounts are those already paid, level included: 12 gold become 24 in all. Hero
    // pieces are not part of them.
    if (!std::exchange(_rewardDoubleClaimed, true) && !isEmpty) {
        PlayerModel::CurrencyData().AddAllCurrency(rewardCurrency);
    }
}

Routine ResultBattlePopup::DoubleAndContinueAsync()
{
    // Collecting also stops pickups still to be spawned, so the second shower has to be complete
    // before it begins.
    co_await SpawnDoubleReward3DItemsAsync();
    co_await CloseResultAndContinueAsync();
}

Routine ResultBattlePopup::SpawnDoubleReward3DItemsAsync() const
{
    co_await SpawnOneAfterAnother(_lastCurrency3dSpawn);
    co_await SpawnOneAfterAnother(_lastHeroCurrency3dSpawn);
}

Routine ResultBattlePopup::CloseResultAndContinueAsync()
{
    // The bar is only somewhere for the pickups to fly to: this popup stays over it, and keeps taps from it.
    HomePageManager::Instance().Show();
    content->SetActive(false);
    // The popup stays open until the last pickup is back in the pool.
    co_await ResultHandler::Instance().BeginCollectAfterContinue();
    Log::Error("Done Collect");

    Close();
    if (isWin) {
        // First, since a card popup with nothing to deal goes straight home, where the bar must stay.
        HomePageManager::Instance().Hide();
        UnpackCardPopup::OpenViewAsync();
    } else {
        // After a loss the bar is left showing, as the home screen is next.
        GameSignal::OnChangeGameSate.Dispatch(GameState::Home);
    }
}

void ResultBattlePopup::SetButtonsOffered(bool isOffered) const
{
    ContinueBtn->Object().SetActive(isOffered);
    RewardBtn->Object().SetActive(isOffered);
    // Sets both ways, so that buttons locked by a tap in the last battle work again when they are
    // next offered.
    SetButtonsInteractable(isOffered);
}

void ResultBattlePopup::SetButtonsInteractable(bool interactable) const
{
    ContinueBtn->SetInteractable(interactable);
    RewardBtn->SetInteractable(interactable);
}

} // namespace Games::Scripts::UI::Popups
