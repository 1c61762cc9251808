/*
 * Moves one die by tweens and keeps track of the face that is up. RollDice stores the result at
 * once, turns and tosses the die in two parallel sequences, and reports the landing from a
 * separate timer. Highlight takes the die out of any motion, glides it to the pose of the chosen
 * face, runs the callback at the climax and glides back to the rest pose of the current face.
 * _isHighlighting keeps two highlights from overlapping, and WhenDisabled resets everything.
 */
#include "battle/dice/Dice.h"

#include "battle/dice/FaceWeapon.h"
#include "battle/dice/LayerUtils.h"
#include "battle/dice/SideData.h"
#include "battle/upgrades/UpgradeClaimAllSyncController.h"
#include "data/Prelude.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/looks/SOSpriteGame.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"

namespace Games::Scripts::Core::Battle {
namespace {

// The parts of a roll, as shares of its duration. The turning ends a little before the landing.
constexpr float WIND_UP_SHARE = 0.15F;
// Together with the wind-up the turning takes 0.9 of the roll, while rise and fall fill all of it.
constexpr float TUMBLE_SHARE = 0.75F;
constexpr float RISE_SHARE = 0.7F;
constexpr float FALL_SHARE = 0.3F;

// In degrees.
constexpr float WIND_UP_ANGLE = 10;
constexpr float SAME_ANGLE = 1;
constexpr float FULL_TURN = 360;

constexpr float SHOT_PULSE_SCALE = 1.2F;
constexpr float SHOT_PULSE_TIME = 0.05F;

// A highlight. Its times are in real seconds.
constexpr float HIGHLIGHT_LIFT = 10;
constexpr float HIGHLIGHT_SCALE = 1.6F;
constexpr float HIGHLIGHT_HOLD_TIME = 0.5F;
constexpr float GLIDE_TURN_TIME = 0.8F;
constexpr float GLIDE_MOVE_TIME = 1;
constexpr float GLIDE_TIME = 1.1F;
constexpr float CLIMAX_SHRINK_TIME = 0.05F;
constexpr float CLIMAX_SWELL_TIME = 0.1F;

// A gap of zero counts as positive, so the result is never 0.
float Direction(float gap)
{
    return gap >= 0 ? 1 : -1;
}

// The resting angles with one whole turn added, so that even a roll to the same face tumbles.
Vector3 TumbleTarget(Vector3 from, Vector3 rest)
{
    const Vector3 gap = rest - from;
    // Only the first axis that differs gets the extra turn. From (0, 0, 0) to (-90, 0, 0) the gap
    // on x is -90, so the target becomes -450, which is the same pose one turn further on. If x
    // and y both match, z takes the turn.
    for (const int axis : {0, 1}) {
        if (std::abs(gap[axis]) > SAME_ANGLE) {
            rest[axis] += FULL_TURN * Direction(gap[axis]);
            return rest;
        }
    }
    rest.z += FULL_TURN;
    return rest;
}

// A small lean against the coming turn.
Vector3 WindUpTarget(Vector3 from, Vector3 rest)
{
    const Vector3 gap = rest - from;
    const bool isLevel = std::abs(gap.x) < SAME_ANGLE && std::abs(gap.y) < SAME_ANGLE;
    // From (0, 0, 0) to (-90, 0, 0) the lean is (-1, 1, 1), so the die first tips to (10, -10,
    // -10).
    const Vector3 lean = isLevel ? Vector3(1, 1, 0) : Vector3(Direction(gap.x), Direction(gap.y), Direction(gap.z));
    return from - lean * WIND_UP_ANGLE;
}

} // namespace

void Dice::WhenCreated()
{
    Object().SetRotation(Quaternion::Euler(RestPose()));
}

void Dice::WhenDisabled()
{
    StopMoving();
    // Killed on its own because the timer is tied to this component and not to the object that
    // StopMoving clears. A hidden die must not report a landing.
    _landing.Kill();
    // A highlight that is cut short never reaches the line that clears this flag, and later
    // highlights would then be skipped.
    _isHighlighting = false;
    // Set before RestPose is read below, which looks up the pose by this face.
    _currentSide = 1;

    SceneObject& die = Object();
    die.SetLocalPosition({XY(die.LocalPosition()), REST_DEPTH});
    die.SetLocalEulerAngles(RestPose());
    // Sets the layer directly, since HighLight(false) would also report a claim as done.
    LayerUtils::SetLayerRecursively(die, Layer::Default);
}

void Dice::StopMoving()
{
    Tweens::KillAll(Object());
    // A tween killed halfway leaves its scale behind.
    Object().SetLocalScale(1);
}

SideData& Dice::Side(int face) const
{
    // Face 1 is entry 0. Face 0 wraps round to a huge index, for which at() throws, as it does
    // past the last face.
    return *sideDatas.at(static_cast<std::size_t>(face) - 1);
}

Vector3 Dice::RestPose() const
{
    return sideRots.at(static_cast<std::size_t>(_currentSide) - 1);
}

void Dice::SetIconSide(int heroId) const
{
    const HeroSprite art = SOSpriteGame::Instance()->ArtOf(heroId);
    for (int face = 1; face <= DIE_FACES; ++face) {
        const int weapon = BestUnlockedWeapon(heroId, face);
        Side(face).projectileType = weapon;
        Side(face).SetIcon(art.WeaponIcon(weapon));
    }
}

void Dice::ClearSideData() const
{
    for (const PlusSideValue& value : SOHeroDiceData::Instance()->defaultSideCount) {
        Side(value.sideIndex).SetCount(value.amount);
    }
}

void Dice::RollDice(int face, LandedCallback callback)
{
    // Stored before the die moves, so CurrentSide already gives the result in the air, and a
    // highlight during the roll comes to rest on the right face.
    _currentSide = face;
    SceneObject& die = Object();
    const Vector3 from = die.LocalEulerAngles();
    const Vector3 windUp = WindUpTarget(from, RestPose());
    const Vector3 tumble = TumbleTarget(from, RestPose());

    Sequence(die)
        .Append(Tweens::LocalRotate(die, windUp, WIND_UP_SHARE * jumpDuration).SetEase(Ease::OutSine))
        .Append(Tweens::LocalRotate(die, tumble, TUMBLE_SHARE * jumpDuration, Turn::Full).SetEase(Ease::OutCubic));
    // Runs beside the turning. A smaller z is higher: from -0.7 with a jumpPower of 3 the die
    // rises to -3.7. It drops to the fixed rest depth, so repeated rolls cannot drift.
    Sequence(die)
        .Append(Tweens::LocalMoveZ(die, die.LocalPosition().z - jumpPower, RISE_SHARE * jumpDuration).SetEase(jumpEase))
        .Append(Tweens::LocalMoveZ(die, REST_DEPTH, FALL_SHARE * jumpDuration).SetEase(dropEase));

    // Timed apart from the motion: a highlight may take the die out of the air, and the roll must still count.
    _landing = Tweens::DelayedCall(
        *this, jumpDuration, [this, callback = std::move(callback)] { callback(_currentSide, Side(_currentSide)); });
}

void Dice::OnShot()
{
    _scaleTween.Kill();
    // Without the reset, a shot during a pulse would take the swollen scale as its start and swing
    // back to that. Up and back take 0.05 seconds each.
    Object().SetLocalScale(1);
    _scaleTween = Tweens::Scale(Object(), SHOT_PULSE_SCALE, SHOT_PULSE_TIME).SetLoops(2, LoopType::Yoyo);
}

void Dice::IncreaseSideCount(const std::vector<PlusSideValue>& values)
{
    // The first value alone picks the face to show, but the counts of all values rise together at
    // the climax. An empty list still plays the highlight, so its claim is reported too.
    HighlightDice(values.empty() ? FACE_UP : values.front().sideIndex - 1, [this, values] {
        for (const PlusSideValue& value : values) {
            Side(value.sideIndex).IncreaseCount(value.amount);
        }
    });
}

RoutineHandle Dice::HighlightDice(int sideIndex, Callback callback)
{
    return StartRoutine(Highlight(sideIndex == FACE_UP ? _currentSide - 1 : sideIndex, std::move(callback)));
}

Routine Dice::Highlight(int sideIndex, Callback callback)
{
    if (!callback) {
        callback = [] {};
    }
    // A second claim during a highlight gets no show of its own: its callback runs at once so that
    // the upgrade is not lost, and it is reported done. The flag stays set for the highlight that
    // is running.
    if (std::exchange(_isHighlighting, true)) {
        callback();
        UpgradeClaimAllSyncController::DoneClaim();
        co_return;
    }

    SceneObject& die = Object();
    HighLight(true);
    StopMoving();
    co_await UnscaledSeconds(HIGHLIGHT_HOLD_TIME);
    // The lift starts from wherever the die was stopped; from rest it goes from -0.7 to -10.7.
    co_await GlideTo(upgradeRots.at(static_cast<std::size_t>(sideIndex)), die.LocalPosition().z - HIGHLIGHT_LIFT,
                     HIGHLIGHT_SCALE);

    co_await Tweens::Scale(die, 1, CLIMAX_SHRINK_TIME).SetEase(Ease::InQuad).Unscaled();
    // Runs before the counts flash, so that they flash with the new values.
    callback();
    Celebrate();
    for (const Handle<SideData>& side : sideDatas) {
        side->FlashCount();
    }
    co_await Tweens::Scale(die, HIGHLIGHT_SCALE, CLIMAX_SWELL_TIME).SetEase(Ease::OutBack).Unscaled();

    co_await UnscaledSeconds(HIGHLIGHT_HOLD_TIME);
    // Returns to the face that was rolled, which need not be the one shown off.
    co_await GlideTo(RestPose(), REST_DEPTH, 1);
    HighLight(false);
    _isHighlighting = false;
}

Routine Dice::GlideTo(Vector3 angles, float depth, float scale) const
{
    SceneObject& die = Object();
    // The three tweens run side by side without being awaited. The wait below, 1.1 seconds,
    // outlasts the longest of them, so the die has arrived when the glide ends.
    Tweens::LocalRotate(die, angles, GLIDE_TURN_TIME, Turn::Full).SetEase(Ease::OutCubic).Unscaled();
    Tweens::LocalMoveZ(die, depth, GLIDE_MOVE_TIME).SetEase(jumpEase).Unscaled();
    Tweens::Scale(die, scale, GLIDE_MOVE_TIME).SetEase(jumpEase).Unscaled();
    co_await UnscaledSeconds(GLIDE_TIME);
}

void Dice::HighLight(bool on, std::string_view layer) const
{
    LayerUtils::SetLayerRecursively(Object(), on ? LayerNamed(layer) : Layer::Default);
    // Switching off also reports the claim, so call it once for each claim.
    if (!on) {
        UpgradeClaimAllSyncController::DoneClaim();
    }
}

void Dice::Celebrate() const
{
    if (sparkles) {
        sparkles->Play();
    }
}

} // namespace Games::Scripts::Core::Battle
