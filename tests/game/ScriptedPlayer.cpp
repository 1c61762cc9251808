/*
 * Drives whole rounds, from the fight page through a battle and its reward to the errands at home.
 * `Fight` repeats `StepBattle`, which answers an open popup or else lets one frame pass and
 * samples the field. `StartBattle` must come first, as it resets the report and the stall clock
 * that `Fight` relies on. The waits have a limit, so a popup that fails to come up throws instead
 * of hanging.
 */
#include "game/ScriptedPlayer.h"

#include "battle/castle/BaseCastle.h"
#include "battle/control/BattleController.h"
#include "battle/experience/ExpController.h"
#include "battle/upgrades/UpgradeCard.h"
#include "battle/upgrades/UpgradePopup.h"
#include "data/records/PlayerModel.h"
#include "game/Reach.h"
#include "game/Spending.h"
#include "screens/home/HomeFightingScreen.h"
#include "screens/pause/RevivePopup.h"
#include "screens/result/ResultBattlePopup.h"
#include "screens/unpack/UnpackCardPopup.h"
#include "screens/unpack/UnpackedCard.h"

#include <stdexcept>

namespace Testing {
namespace {

using namespace Games::Scripts;
using namespace Games::Scripts::Core::Battle;
using namespace Games::Scripts::UI;
using namespace Games::Scripts::UI::Popups;

// Real seconds after which a battle counts as stalled.
constexpr double LONGEST_BATTLE = 1200;

template <class Popup>
bool IsOpen()
{
    const Popup* popup = Popup::GetView();
    return popup != nullptr && popup->IsOpen();
}

template <class Popup>
Popup& AwaitPopup(Harness& harness, std::string_view name)
{
    // Throws unless the popup is open, so the view is not null when it is dereferenced below.
    Await(harness, name, IsOpen<Popup>);
    return *Popup::GetView();
}

bool IsOnFightPage()
{
    return dynamic_cast<HomeFightingScreen*>(UIView<>::CurrentScreen()) != nullptr;
}

} // namespace

ScriptedPlayer::ScriptedPlayer(GameHarness& game, Habits habits, unsigned seed)
    : habits(habits), _game(game), _random(seed)
{
}

BattleReport ScriptedPlayer::PlayRound()
{
    StartBattle();
    BattleReport report = Fight();
    TakeReward();
    // `TakeReward` ends either with the cards open or at home, and only the first leaves something
    // to flip.
    if (IsOpen<UnpackCardPopup>()) {
        FlipCard();
    }
    if (habits.unlocksHeroes) {
        UnlockHeroes(_game);
    }
    if (habits.spends) {
        report.purchases = SpendEverything(_game);
    }
    return report;
}

void ScriptedPlayer::StartBattle()
{
    if (!IsOnFightPage()) {
        GoTo(_game, "Pages/Fight");
    }
    // Every field not named here returns to its default, so nothing carries over from the last
    // battle. The lowest health starts at 1 again, which the running minimum needs.
    _report = {.level = PlayerModel::ProgressData().CurrentLevel};
    _battleStart = Time::RealTime();
    ReachAndTap(_game, *HomeFightingScreen::GetView()->fightBtn);
    AwaitPopup<UpgradePopup>(_game, "the choice of a hero");
}

BattleReport ScriptedPlayer::Fight()
{
    while (StepBattle()) {
        // Catches a battle that goes on without end. A popup that cannot be answered throws
        // sooner, through the shorter limit of `Await`.
        if (Time::RealTime() - _battleStart > LONGEST_BATTLE) {
            throw std::runtime_error("The battle of level " + std::to_string(_report.level) + " has stalled");
        }
    }
    _report.isWon = AwaitPopup<ResultBattlePopup>(_game, "the result").isWin;
    // The count starts at level 1, so a battle that ends at level 6 had 5 level-ups.
    _report.levelUps = ExpController::Instance().CurrentLevel() - 1;
    // The field is sampled only while the battle is being fought, so the last sample may still
    // show some health from before the fall.
    if (!_report.isWon) {
        _report.castleHealth = _report.lowestCastleHealth = 0;
    }
    return _report;
}

bool ScriptedPlayer::StepBattle()
{
    if (IsOpen<UpgradePopup>()) {
        ChooseUpgrade();
    } else if (IsOpen<RevivePopup>()) {
        AnswerRevive();
    } else {
        _game.Step();
        WatchField();
    }
    return BattleController::StateBattle() != BattleState::EndBattle;
}

void ScriptedPlayer::ChooseUpgrade()
{
    const UpgradePopup& popup = *UpgradePopup::GetView();
    if (habits.claimsAll) {
        ReachAndTap(_game, *popup.claimAllBtn);
        return;
    }
    std::vector<Handle<UpgradeCard>> cards = popup.cardButtons;
    // Cards that are not shown stay in the popup's list, so they are dropped from the copy before
    // an index is drawn.
    std::erase_if(cards, [](const Handle<UpgradeCard>& card) { return !card->Object().IsActiveSelf(); });
    ReachAndTap(_game, *cards.at(PickOneOf(cards.size()))->btnUpgrade);
}

void ScriptedPlayer::AnswerRevive()
{
    const RevivePopup& popup = *RevivePopup::GetView();
    ReachAndTap(_game, habits.revives ? *popup.RewardBtn : *popup.ContinueBtn);
    // Without this wait the next `StepBattle` could find the popup still open and try to answer it
    // again.
    Await(_game, "the revive popup to close", [] { return !IsOpen<RevivePopup>(); });
    _report.wasRevived = habits.revives;
}

void ScriptedPlayer::WatchField()
{
    const BaseCastle* castle = BattleController::PlayerCastle();
    // Frames in which game time stands still are left out, so they add nothing to the report and
    // do not reach the callback.
    if (castle == nullptr || BattleController::StateBattle() != BattleState::Fighting || Time::DeltaTime() <= 0) {
        return;
    }
    _report.seconds += Time::DeltaTime();
    // A share, not points: 150 left of 200 gives 0.75, and damage beyond zero still gives 0.
    _report.castleHealth = std::max(0.0F, castle->Health().currentValue / castle->Health().initValue);
    _report.lowestCastleHealth = std::min(_report.lowestCastleHealth, _report.castleHealth);
    _report.mostEnemies = std::max(_report.mostEnemies, static_cast<int>(BattleController::CharacterEnemys().size()));
    if (afterBattleFrame) {
        afterBattleFrame();
    }
}

void ScriptedPlayer::TakeReward()
{
    const auto& result = AwaitPopup<ResultBattlePopup>(_game, "the result");
    ReachAndTap(_game, habits.doublesReward ? *result.RewardBtn : *result.ContinueBtn);
    // A player who owns every card is dealt none.
    Await(_game, "the cards or the fight page", [] { return IsOpen<UnpackCardPopup>() || IsOnFightPage(); });
    if (!IsOpen<UnpackCardPopup>()) {
        AwaitHome();
    }
}

void ScriptedPlayer::FlipCard()
{
    const auto& cards = AwaitPopup<UnpackCardPopup>(_game, "the cards").cards;
    ReachAndTap(_game, *cards.at(PickOneOf(cards.size()))->chooseButton);
    AwaitHome();
}

void ScriptedPlayer::AwaitHome()
{
    // The fight page can be the current screen while a popup is still on, so both are asked.
    Await(_game, "the fight page", [] { return IsOnFightPage() && !UIPopup<>::IsPopupOn(); });
    _game.FinishTransition();
}

std::size_t ScriptedPlayer::PickOneOf(std::size_t count)
{
    // An empty list would mean a division by zero. It gives 0 instead, and the callers' `at` then
    // throws.
    return count > 0 ? _random() % count : 0;
}

} // namespace Testing
