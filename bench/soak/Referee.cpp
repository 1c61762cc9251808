/*
 * Follows the battle of a running game through its signals, and after each frame compares what is
 * on show with what those signals told. The optional _battle ties the two together: it is filled
 * when a battle starts, updated as the battle ends or is revived, and emptied when the player gets
 * home. CheckFrame reads the popups, the clock and the counters against it, and hands rewards to
 * the ledger. A broken rule throws through Require, so the first one ends the trial.
 */
#include "soak/Referee.h"

#include "battle/castle/BaseCastle.h"
#include "battle/characters/BaseCharacter.h"
#include "battle/control/BattleController.h"
#include "battle/control/BattleScreens.h"
#include "battle/control/GameController.h"
#include "battle/upgrades/UpgradePopup.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "foundation/helpers/GameExtension.h"
#include "screens/counters/CurrencyManagerUI.h"
#include "screens/pause/RevivePopup.h"
#include "screens/pause/SettingPopup.h"
#include "screens/result/ResultBattlePopup.h"

namespace Soak {
namespace {

using namespace Games::Scripts;
using namespace Core::Battle;
using namespace UI::Popups;

// Longer than any claim plays.
constexpr double LONGEST_IDLE_FIELD = 10;
// Longer than the last coin flies.
constexpr double LONGEST_WRONG_COUNTER = 2;

// A popup whose view does not exist counts as closed.
template <class Popup>
bool IsOpen()
{
    const Popup* popup = Popup::GetView();
    return popup != nullptr && popup->IsOpen();
}

// Whatever moves in a running battle changes some of these.
std::vector<float> FieldFigures()
{
    // Castle health comes first, then x and y of each enemy, so two enemies give five figures. An
    // enemy that comes or goes changes the length, which also makes two fields unequal.
    std::vector<float> figures{BattleController::PlayerCastle()->Health().currentValue};
    for (const Handle<BaseCharacter>& enemy : BattleController::CharacterEnemys()) {
        const Vector3 position = enemy->Object().Position();
        figures.insert(figures.end(), {position.x, position.y});
    }
    return figures;
}

// Empty when all that are shown agree with the records.
std::string WrongCounter()
{
    std::string complaint;
    // Compares the shown text with the amount formatted the same way, so amounts that format alike
    // pass. Labels that are not active are skipped, and of several wrong ones the last is
    // reported.
    const auto check = [&complaint](const Label& label, int amount) {
        if (label.Object().IsActiveInHierarchy()
            && label.Text() != GameExtension::FormatMoneyK(static_cast<float>(amount))) {
            complaint = fmt::format("a counter shows {} at home, but the record has {}", label.Text(), amount);
        }
    };
    // A copy, since asking for an amount adds its entry.
    CurrencyData wallet = PlayerModel::CurrencyData();
    const auto& counters = UI::CurrencyManagerUI::Instance();
    for (const Handle<UI::PlayerCurrencyView>& view : counters.playerCurrencyViews) {
        check(*view->playerCurrencyTxt, wallet.GetCurrency(view->Type()).Amount);
    }
    const UI::HeroCurrencyView& view = *counters.heroCurrencyView;
    // A hero without an entry is held to have 0 tokens.
    const auto tokens = std::ranges::find(wallet.HeroCurrencies, view.currentHeroId, &HeroCurrency::HeroId);
    check(*view.heroCurrencyTxt, tokens != wallet.HeroCurrencies.end() ? tokens->Amount : 0);
    return complaint;
}

} // namespace

// The first lasting call notes the time, later ones keep it, and a single call with false forgets
// it. With a limit of 2 and a start at 5.0, the answer is still false at 7.0 and true at 7.1. It
// must therefore be asked every frame, also when all is well.
bool Referee::Patience::RunsOut(bool isLasting, double seconds)
{
    _since = isLasting ? std::optional(_since.value_or(Time::Now(Clock::Unscaled))) : std::nullopt;
    return _since && Time::Now(Clock::Unscaled) - *_since > seconds;
}

// What a listener throws is logged as an exception, which fails the trial too.
Referee::Referee(Tally& tally) : _tally(tally), _ledger(tally), _cards(tally)
{
    GameSignal::Battle::OnStartBattle.AddListener(this, &Referee::OnStartBattle);
    GameSignal::Battle::OnEndBattle.AddListener(this, &Referee::OnEndBattle);
    GameSignal::Battle::OnRevive.AddListener(this, &Referee::OnRevive);
    // Kept for OpenClaim, since a revive lets the kill fraction differ by the time the result
    // shows. A later fall overwrites it, and value() throws if no battle is under way.
    GameSignal::Battle::OnCastleDead.AddListener(this, [this](BaseCastle& /*castle*/) {
        _battle.value().shareAtFall = BattleController::Instance().Score().killFraction;
    });
    GameSignal::OnChangeGameSate.AddListener(this, [this](GameState state) {
        if (state == GameState::Home) {
            OnHome();
        }
    });
}

void Referee::OnStartBattle()
{
    Require(!_battle, "a battle began before the last one was left");
    _battle = Battle{};
}

void Referee::OnEndBattle()
{
    // The count goes up only if there is a battle, so an end without a start fails here as well.
    Require(_battle && ++_battle->endings == 1, "a battle ended twice");
}

void Referee::OnRevive()
{
    Require(_battle && _battle->endings == 0, "the castle was revived after the battle's end");
    Require(++_battle->revives == 1, "the castle was revived twice");
    ++_tally["revives"];
}

void Referee::OnHome()
{
    // The reset below makes a second arrival at home fail, as there is no battle left to leave.
    Require(_battle && _battle->endings == 1, "the player was sent home twice, or from a running battle");
    // A battle that ended without CheckResult ever seeing its popup was quit.
    if (!_battle->hasResult) {
        ++_tally["battles quit"];
    }
    _ledger.CloseClaim();
    _battle.reset();
}

void Referee::CheckFrame()
{
    // Goes first, so that a claim opened in this frame is in the ledger before the ledger's own
    // check.
    CheckResult();
    _ledger.CheckFrame();
    _cards.CheckFrame();
    CheckPause();
    CheckCounters();
}

void Referee::CheckResult()
{
    const bool isOpen = IsOpen<ResultBattlePopup>();
    Require(!isOpen || (_battle && _battle->endings == 1), "a result is shown, but not for a battle that has ended");
    // The exchange runs in every frame, so the rest is reached only in the frame where the popup
    // appears. Of the frames closed, open, open, only the second goes on.
    if (std::exchange(_wasResultOpen, isOpen) || !isOpen) {
        return;
    }
    Require(!std::exchange(_battle->hasResult, true), "a battle has two results");

    const ResultBattlePopup& result = *ResultBattlePopup::GetView();
    // The listener is added only when the button is another one than last time. Otherwise each new
    // result on the same button would add one more, and one tap would count several times.
    if (std::exchange(_watchedDouble, result.RewardBtn) != result.RewardBtn) {
        result.RewardBtn->onClick.AddListener(this, [this] { _ledger.TapDouble(); });
    }
    const BattleScore score = BattleController::Instance().Score();
    ++_tally[result.isWin ? "battles won" : "battles lost"];
    // A win is worth the whole reward. A loss passes two shares: the kill fraction now, and the
    // one at the castle's last fall, or 0 if it has not fallen.
    _ledger.OpenClaim(
        {.isWin = result.isWin,
         .level = score.level,
         .shares = result.isWin ? std::vector{1.0F} : std::vector{score.killFraction, _battle->shareAtFall},
         .fullReward = &result.baseRewardCurrency});
}

void Referee::CheckPause()
{
    const bool isOn = _battle && _battle->endings == 0;
    const Pause pause{.isUpgrading = IsOpen<UpgradePopup>(),
                      .isReviving = IsOpen<RevivePopup>(),
                      .isInSettings = IsOpen<SettingPopup>(),
                      .isClaiming = GameController::Instance().upgradeBG->IsActiveSelf()};
    // A claim is left out on purpose: it offers no choice, so the idle check below must go on
    // timing it.
    const bool hasPopup = pause.isUpgrading || pause.isReviving || pause.isInSettings;

    if (isOn && (hasPopup || pause.isClaiming)) {
        Require(Time::Scale() == 0, "time runs under a popup or a claim");
        std::vector<float> field = FieldFigures();
        // Only a frame that changes what is on show may move the field: it keeps the length with which it began when a
        // tap in it brings the next popup, and a revive heals the castle. A tap on what stays, or none, moves nothing.
        Require(_pause != pause || _frozenField == field, "the battle moves under a popup or a claim");
        // Stored anew each frame, so the field is compared with the last frame and not with the
        // start of the pause. In the first paused frame _pause is empty and differs from any
        // value, so nothing is compared.
        _pause = pause;
        _frozenField = std::move(field);
    } else {
        _pause.reset();
    }

    const bool isFought = BattleController::StateBattle() == BattleState::Fighting && Time::Scale() > 0;
    // In a battle, standing still is fine while a popup waits for a choice. Outside one, stopped
    // time or any of the three popups counts as idle, and must pass within the limit.
    const bool isIdle = isOn ? !isFought && !hasPopup : Time::Scale() == 0 || hasPopup;
    Require(!_idleField.RunsOut(isIdle, LONGEST_IDLE_FIELD), "{}",
            isOn ? "the battle stands still with nothing to choose" : "a pause has outlived its battle");
}

void Referee::CheckCounters()
{
    // While away the complaint is empty, which also resets the patience, so a mismatch is timed
    // afresh at home.
    const std::string complaint = IsAway() ? "" : WrongCounter();
    Require(!_wrongCounter.RunsOut(!complaint.empty(), LONGEST_WRONG_COUNTER), "{}", complaint);
}

} // namespace Soak
