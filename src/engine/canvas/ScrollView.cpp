/*
 * Scrolls content along one axis by an offset that is read from where the content lies, not
 * stored. A drag sets the offset from the pointer while `LateUpdate` measures the speed; after
 * release, `Glide` carries that speed on, slows it and springs the content back from past an end.
 * `_velocity` is the content's own, so a positive one lowers the offset. The scrollbar is brought
 * up to date from the result.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/RectMask.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Each is the rate of an exponential decay, per second.
constexpr float FRICTION = 2.5F;
constexpr float SPRING = 14;
constexpr float BRAKE = 30;
constexpr float VELOCITY_SMOOTHING = 25;

// In canvas units, and canvas units a second.
constexpr float RESTING_SPEED = 5;
constexpr float CATCH_SPEED = 250;
constexpr float SNAP_DISTANCE = 0.1F;
constexpr float WHEEL_STEP = 140;

constexpr float RUBBER_STIFFNESS = 0.55F;

// How far the content follows a pull past its end: ever less, and never by the whole view.
float Stretched(float pull, float viewLength)
{
    // In a view of 400, a pull of 400 moves the content by 220 / 1.55, about 142.
    return pull * RUBBER_STIFFNESS / (1 + std::abs(pull) * RUBBER_STIFFNESS / viewLength);
}

float PullFor(float stretch, float viewLength)
{
    // Undoes `Stretched`: 142 in a view of 400 gives about 400 again. The cap keeps the divisor
    // above zero when the stretch reaches the view's length.
    constexpr float FURTHEST = 0.99F;
    return stretch / RUBBER_STIFFNESS / (1 - std::min(std::abs(stretch) / viewLength, FURTHEST));
}

} // namespace

LayoutRect& ScrollView::AddContent()
{
    Viewport().Object().GetOrAdd<RectMask>();
    content = Viewport().AddChild("Content");
    // The pivot sits at the top or the left, so content that gets longer grows away from its
    // start.
    return _axis == 1 ? content->StretchWidth(1, 0, 0) : content->StretchHeight(0, 0, 0);
}

void ScrollView::AttachScrollbar(Scrollbar& scrollbar)
{
    _scrollbar = scrollbar;
    scrollbar.onValueChanged.AddListener(this, [this](float value) {
        // `RefreshScrollbar` hands the bar this very position, so if it comes back here it must
        // not stop a glide.
        if (value != Clamp01(NormalizedPosition())) {
            StopMovement();
            SetOffset(value * Range());
        }
    });
    RefreshScrollbar();
}

float ScrollView::NormalizedPosition() const
{
    // With nothing to scroll it reports the start: 1, the top, for a vertical view and 0, the
    // left, for a horizontal one.
    return Range() > 0 ? Offset() / Range() : static_cast<float>(_axis);
}

void ScrollView::SetNormalizedPosition(float position)
{
    StopMovement();
    SetOffset(position * Range());
    RefreshScrollbar();
}

bool ScrollView::OnGrab(const PointerEvent& /*event*/)
{
    // Stops the content at once, but answers by the speed it had before.
    return std::abs(std::exchange(_velocity, 0)) > CATCH_SPEED;
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    const float overshoot = Overshoot(Offset());
    _isDragging = true;
    _lastOffset = Offset();
    // The stretch is turned back into the pull behind it, so content caught past its end does not
    // jump at the first `OnDrag`.
    _dragOrigin = Offset() - overshoot + PullFor(overshoot, ViewLength()) + PointerAlongAxis(event).value_or(0);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (const std::optional<float> pointer = PointerAlongAxis(event); pointer && _isDragging) {
        const float pulled = _dragOrigin - *pointer;
        const float pull = Overshoot(pulled);
        // Only the part past an end is stretched; the rest follows the pointer one to one.
        SetOffset(pulled - pull + Stretched(pull, ViewLength()));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/)
{
    _isDragging = false;
}

void ScrollView::OnWheel(float notches)
{
    if (!_isDragging) {
        StopMovement();
        SetOffset(std::clamp(Offset() + (_axis == 1 ? notches : -notches) * WHEEL_STEP, 0.0F, Range()));
    }
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::UnscaledDeltaTime();
    if (!content || seconds <= 0) {
        return;
    }
    if (_isDragging) {
        const float speed = (std::exchange(_lastOffset, Offset()) - Offset()) / seconds;
        // The decay depends on the time passed, not on the number of frames. At 60 frames a second
        // about 66% of the old velocity stays each frame, which evens out jerky pointer steps.
        _velocity = Lerp(speed, _velocity, std::exp(-VELOCITY_SMOOTHING * seconds));
    } else {
        Glide(seconds);
    }
    RefreshScrollbar();
}

void ScrollView::WhenDisabled()
{
    _isDragging = false;
    StopMovement();
}

void ScrollView::Glide(float seconds)
{
    if (_velocity == 0 && Overshoot(Offset()) == 0) {
        return;
    }
    const float offset = Offset() - _velocity * seconds;
    const float overshoot = Overshoot(offset);
    // Decay alone would not reach zero, so the last bit is dropped. At 60 frames a second, 10
    // units past the end become about 7.9 after one frame.
    const float stillOver = std::abs(overshoot) > SNAP_DISTANCE ? overshoot * std::exp(-SPRING * seconds) : 0;
    SetOffset(offset - overshoot + stillOver);

    _velocity *= std::exp(-(overshoot != 0 ? BRAKE : FRICTION) * seconds);
    if (std::abs(_velocity) < RESTING_SPEED) {
        StopMovement();
    }
}

float ScrollView::Slack() const
{
    return content ? content->Size()[_axis] - ViewLength() : 0;
}

float ScrollView::Offset() const
{
    if (!content) {
        return 0;
    }
    // The content's lower or left edge in the viewport's space. With the view's edge at -200 and
    // the content's at -500, the offset is 300.
    const float contentStart = content->Object().LocalPosition()[_axis] + content->LocalRect().min[_axis];
    // Content shorter than a vertical view rests at the top, and the room below it must not count
    // as scrolling: 300 in a view of 400 leaves 100, which brings the offset to 0.
    const float roomBelow = _axis == 1 ? std::max(0.0F, -Slack()) : 0;
    return Viewport().LocalRect().min[_axis] + roomBelow - contentStart;
}

void ScrollView::SetOffset(float offset)
{
    if (content) {
        Vector2 position = content->AnchoredPosition();
        // Moves by the difference, so the content's anchors and pivot do not matter. A larger
        // offset puts the content lower or further left.
        position[_axis] -= offset - Offset();
        content->SetAnchoredPosition(position);
    }
}

std::optional<float> ScrollView::PointerAlongAxis(const PointerEvent& event) const
{
    // Measured in the viewport, which stays still; in the content's space each drag would shift
    // its own measure.
    const std::optional<Vector2> point = Viewport().ScreenToLocal(event.position);
    return point ? std::optional((*point)[_axis]) : std::nullopt;
}

void ScrollView::RefreshScrollbar() const
{
    if (_scrollbar) {
        // A view of 400 with a range of 600 gives a handle of 0.4.
        _scrollbar->SetHandleShare(Range() > 0 ? ViewLength() / (ViewLength() + Range()) : 1);
        _scrollbar->SetValue(NormalizedPosition());
    }
}

} // namespace Engine
