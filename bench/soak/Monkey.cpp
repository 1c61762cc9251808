/*
 * Drives the game by reporting random input and running frames. Browse and Fight set which
 * controls to favour and which to avoid, then leave the rest to PlayUntil, which alternates waits
 * and gestures until its condition holds or its patience ends. Game time passes through Step,
 * which has the log read and the referee check the books after each frame. The choices are drawn
 * from one shared Chance, so adding or reordering a draw changes what a seed plays from there on.
 */
#include "soak/Monkey.h"

#include "battle/control/BattleController.h"
#include "engine/application/Focus.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/input/PointerReceivers.h"
#include "engine/render/Screen.h"
#include "soak/Runner.h"

namespace Soak {
namespace {

using namespace Engine;
using Games::Scripts::Core::Battle::BattleController;
using Games::Scripts::Core::Battle::BattleState;

// In unscaled seconds. Each is many times what the slowest sound game needs.
constexpr double PATIENCE_FOR_A_SCREEN = 180;
constexpr double PATIENCE_FOR_A_BATTLE = 3600;

constexpr double REST_SECONDS = 5;
constexpr float LONGEST_WAIT = 2;
constexpr float LONGEST_ABSENCE = 600;
constexpr int GESTURES_AT_ONE_PACE = 20;

// The order is that of GESTURE_NAMES, which is indexed by these values.
enum class Gesture { Tap, DoubleTap, TwoTapsInAFrame, Drag, Wheel, FocusLoss };

// A gesture is as likely as it is frequent here.
constexpr std::array GESTURES{Gesture::Tap,       Gesture::Tap,   Gesture::Tap,
                              Gesture::Tap,       Gesture::Tap,   Gesture::DoubleTap,
                              Gesture::DoubleTap, Gesture::Drag,  Gesture::TwoTapsInAFrame,
                              Gesture::Drag,      Gesture::Wheel, Gesture::TwoTapsInAFrame,
                              Gesture::FocusLoss};
constexpr std::array GESTURE_NAMES{"taps",  "double taps", "two taps in a frame",
                                   "drags", "wheel turns", "focus losses"};

const SceneObject* ControlAt(Vector2 point)
{
    return HitTest::Bubble<IClickReceiver>(HitTest::At(point));
}

std::string DescribeControls()
{
    std::string text;
    // Each path brings its own leading space, so the messages put the text straight after their
    // colon.
    for (const SceneObject* control : Testing::TappableControls()) {
        text += " " + Testing::PathOf(*control);
    }
    return text.empty() ? " nothing" : text;
}

bool HasBattleEnded()
{
    return BattleController::StateBattle() == BattleState::EndBattle;
}

} // namespace

Monkey::Monkey(Game& game, Trial& trial, Chance& chance)
    : _game(game), _trial(trial), _chance(chance), _referee(trial.tally)
{
}

void Monkey::Browse(double seconds)
{
    _wanted = {"LevelUpCastleBtn", "HeroElementUI", "Light", "Heavy", "Special", "Upgrade"};
    _shunned = "FightBtn";
    const double end = Time::Now(Clock::Unscaled) + seconds;
    // Time alone ends the stay, and the patience lies beyond it. With 0 seconds no gesture is
    // made, and only the favoured controls change.
    PlayUntil([end] { return Time::Now(Clock::Unscaled) >= end; }, seconds + PATIENCE_FOR_A_SCREEN, "browse");
}

void Monkey::Fight(std::optional<double> quitAfter)
{
    _wanted = {"Fight", "FightBtn"};
    _shunned = {};
    PlayUntil([this] { return _referee.IsAway(); }, PATIENCE_FOR_A_SCREEN, "start a battle");

    _wanted = {"Resume", "Revive"};
    // Ending the game is kept off while the battle runs, and becomes a wanted control once the
    // player is to go home.
    _shunned = "EndGame";
    const double start = Time::Now();
    PlayUntil([&] { return HasBattleEnded() || (quitAfter && Time::Now() - start >= *quitAfter); },
              PATIENCE_FOR_A_BATTLE, "fight a battle out");

    _wanted = {"Settings", "EndGame"};
    _shunned = "FightBtn";
    PlayUntil([this] { return !_referee.IsAway(); }, PATIENCE_FOR_A_SCREEN, "get home");
}

void Monkey::Rest()
{
    const Aim aim("rest at home after a battle");
    Wait(REST_SECONDS);
    // CheckFrame compares memory with the store only when the stored text has changed, so here it
    // is asked for outright.
    _referee.Books().RequireAllStored();
    Require(Testing::FindTappable("FightBtn") != nullptr, "home is out of reach after a battle; what can be tapped:{}",
            DescribeControls());
}

void Monkey::PlayUntil(const std::function<bool()>& isDone, double patience, std::string_view aim)
{
    const Aim trying{std::string(aim)};
    const double deadline = Time::Now(Clock::Unscaled) + patience;
    while (!isDone()) {
        if (Time::Now(Clock::Unscaled) > deadline) {
            throw Failure(fmt::format("stuck trying to {}; what can be tapped:{}", aim, DescribeControls()));
        }
        if (_chance.OneIn(GESTURES_AT_ONE_PACE)) {
            ChoosePace();
        }
        Wait(_chance.Across(SHORTEST_FRAME, LONGEST_WAIT));
        // The wait may itself have met the condition, and a gesture now would land on the next
        // screen with the old preferences.
        if (!isDone()) {
            MakeGesture();
        }
    }
}

void Monkey::MakeGesture()
{
    const std::vector<SceneObject*> controls = Testing::TappableControls();
    const Vector2 point = ChoosePoint(controls);
    // A second tap may go to a neighbour that the first has just put out of date.
    const Vector2 second = _chance.OneIn(2) ? point : ChoosePoint(controls);

    // Five of the thirteen places are single taps, while a wheel turn and a loss of focus have one
    // each.
    const Gesture gesture = _chance.AnyOf(GESTURES);
    ++_trial.tally[fmt::format("gestures: {}", GESTURE_NAMES.at(static_cast<std::size_t>(gesture)))];
    switch (gesture) {
    case Gesture::Tap: Tap(point, _chance.Between(0, 4)); break;
    case Gesture::DoubleTap:
        Tap(point, _chance.Between(0, 1));
        Step(_chance.Between(1, 3));
        Tap(second, _chance.Between(0, 1));
        break;
    case Gesture::TwoTapsInAFrame:
        // Held for 0 frames, neither tap runs a frame, so both reach the game together in the Step
        // at the end.
        Tap(point, 0);
        Tap(second, 0);
        break;
    // Without controls to choose from, the drag ends at a random point of the screen.
    case Gesture::Drag: Drag(point, ChoosePoint({})); break;
    case Gesture::Wheel: Input::ReportWheel(point, _chance.Between(-5.0F, 5.0F)); break;
    case Gesture::FocusLoss: LoseFocus(point); break;
    }
    // Runs the frame that takes in what was reported last, such as the release of a tap.
    Step();
}

Vector2 Monkey::ChoosePoint(const std::vector<SceneObject*>& controls)
{
    std::vector<SceneObject*> wanted = controls;
    std::erase_if(wanted, [this](auto* control) { return std::ranges::count(_wanted, control->Name()) == 0; });
    // Wanted controls on show get the choice to themselves about half the time. Otherwise they
    // compete with the others, and about one point in four ignores controls altogether.
    const std::vector<SceneObject*>& choice = !wanted.empty() && _chance.OneIn(2) ? wanted : controls;
    if (!choice.empty() && !_chance.OneIn(4)) {
        return Testing::ScreenPoint(*_chance.AnyOf(choice));
    }
    // Drawn on its own line because the order in which arguments are evaluated is not fixed, and a
    // seed must give the same point each time.
    const float x = _chance.Between(0.0F, 1.0F);
    return Vector2(x, _chance.Between(0.0F, 1.0F)) * Screen::Size();
}

// With the default shortest frame, draws run from about 0.0046 to 0.15 seconds and are cut to
// between 0.0069 and 0.1.
void Monkey::ChoosePace()
{
    // The draw runs past both ends, which makes the extremes common.
    _pace = std::clamp(_chance.Across(shortestFrame / 1.5F, LONGEST_FRAME * 1.5F), shortestFrame, LONGEST_FRAME);
}

void Monkey::Press(Vector2 point)
{
    const SceneObject* control = ControlAt(point);
    // Only the press is withheld from the shunned control; the caller still runs its frames and
    // reports the release.
    if (control == nullptr || control->Name() != _shunned) {
        if (_trial.isNarrated) {
            // The press is taken in by the coming frame, hence the number one higher.
            _trial.Narrate(fmt::format("frame {}: press on {}", Time::Frame() + 1,
                                       control != nullptr ? Testing::PathOf(*control) : "nothing"));
        }
        Input::ReportPress(point);
    }
}

void Monkey::Tap(Vector2 point, int heldFrames)
{
    Press(point);
    Step(heldFrames);
    Input::ReportRelease(point);
}

void Monkey::Drag(Vector2 from, Vector2 to)
{
    Press(from);
    const int frames = _chance.Between(1, 12);
    // A frame runs before each move, so the press is seen before the pointer leaves its place.
    // With 4 frames the moves reach 1/4, 1/2, 3/4 and the very end of the way.
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        Input::ReportMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Input::ReportRelease(to);
}

void Monkey::LoseFocus(Vector2 point)
{
    Press(point);
    Step(_chance.Between(0, 2));
    // The press ends in a cancel instead of a release, as the focus goes while the pointer is
    // down.
    Input::ReportCancel();
    Focus::OnLost.Dispatch();
    if (_chance.OneIn(2)) {
        _game.App().SetPaused(true);
        // Real time passes while the app is paused, without a single Step.
        Time::PassRealTime(_chance.Across(1, LONGEST_ABSENCE));
        _game.App().SetPaused(false);
    }
}

void Monkey::Wait(double seconds)
{
    // A frame runs only if it still fits at the present pace: 0.25 seconds at 0.1 a frame make 2
    // frames, and a wait shorter than the pace makes none. A hitch can overrun the end.
    for (const double end = Time::Now(Clock::Unscaled) + seconds; Time::Now(Clock::Unscaled) + _pace <= end;) {
        Step();
    }
}

void Monkey::Step(int frames)
{
    constexpr int FRAMES_TO_A_HITCH = 50;
    for (int frame = 0; frame < frames; ++frame) {
        ShowSignOfLife();
        // A hitch changes the length of one frame only; the pace stays.
        _game.frameTime = _chance.OneIn(FRAMES_TO_A_HITCH) ? _chance.Across(shortestFrame, LONGEST_FRAME) : _pace;
        _game.Step();
        ++_trial.tally["frames"];
        // The log comes before the books, so an exception in the game is reported as itself and
        // not as the wrong balance it may have caused.
        _game.ReadLog();
        _referee.CheckFrame();
        if (afterFrame) {
            // Last, because the balance is then up to date for the callback. It may throw to end
            // the play, as the run of a kill trial does.
            afterFrame();
        }
    }
}

} // namespace Soak
