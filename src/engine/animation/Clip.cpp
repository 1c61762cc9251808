/*
 * Turns keys into tracks, each pairing a way to read and write one property with a function from
 * time to value. The accessors hold plain references to their targets, so a track may be used only
 * while `HasTarget` is true. Each track or event added can lengthen the clip, but none shortens
 * it.
 */
#include "engine/animation/Clip.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// One track an axis, so that a clip that moves only x blends properly with one that moves all three.
AnimatedProperty<float> PositionOf(SceneObject& object, int axis)
{
    // Only one axis is replaced in the position as it is now, so the tracks of the other two axes
    // keep what they wrote.
    const auto write = [&object, axis](float value) {
        Vector3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    // Gives "position.x", "position.y" or "position.z". `MovesSameAs` compares these names, so a
    // `Position` in one clip and a `PositionX` in another are known to share x.
    return {std::string("position.") + "xyz"[axis], [&object, axis] { return object.LocalPosition()[axis]; }, write};
}

AnimatedProperty<Quaternion> RotationOf(SceneObject& object)
{
    return {"rotation", [&object] { return object.LocalRotation(); },
            [&object](Quaternion rotation) { object.SetLocalRotation(rotation); }};
}

AnimatedProperty<Vector3> ScaleOf(SceneObject& object)
{
    return {"scale", [&object] { return object.LocalScale(); },
            [&object](Vector3 scale) { object.SetLocalScale(scale); }};
}

} // namespace

Clip& Clip::Position(SceneObject& object, Keyframes<Vector3> keys)
{
    for (int axis = 0; axis < 3; ++axis) {
        AddTrack<float>(object, PositionOf(object, axis), keys.EndTime(),
                        [keys, axis](float time) { return keys.At(time)[axis]; });
    }
    return *this;
}

Clip& Clip::PositionAlong(int axis, SceneObject& object, Curve keys)
{
    return Value(object, PositionOf(object, axis), std::move(keys));
}

Clip& Clip::Rotation(SceneObject& object, Curve keys)
{
    // The keys are mixed as angles and only then made a rotation: half way from 0 to 360 is 180
    // degrees, where mixing the two end rotations would show no turn.
    return AddTrack<Quaternion>(object, RotationOf(object), keys.EndTime(),
                                [keys](float time) { return Quaternion::AboutZ(keys.At(time)); });
}

Clip& Clip::EulerAngles(SceneObject& object, Keyframes<Vector3> keys)
{
    return AddTrack<Quaternion>(object, RotationOf(object), keys.EndTime(),
                                [keys](float time) { return Quaternion::Euler(keys.At(time)); });
}

Clip& Clip::Scale(SceneObject& object, Curve keys)
{
    return AddTrack<Vector3>(object, ScaleOf(object), keys.EndTime(),
                             [keys](float time) { return Vector3(keys.At(time)); });
}

Clip& Clip::Stretch(SceneObject& object, Keyframes<Vector2> keys)
{
    return AddTrack<Vector3>(object, ScaleOf(object), keys.EndTime(),
                             [keys](float time) { return Vector3(keys.At(time), 1); });
}

Clip& Clip::Alpha(SpriteRenderer& renderer, Curve keys)
{
    const auto write = [&renderer](float alpha) { renderer.color.a = alpha; };
    return Value<float>(renderer, {"alpha", [&renderer] { return renderer.color.a; }, write}, std::move(keys));
}

Clip& Clip::Frames(SpriteRenderer& renderer, std::vector<Frame> frames)
{
    // Without frames, `back()` and the lookup below would have nothing to refer to.
    if (frames.empty()) {
        return *this;
    }
    const auto spriteAt = [frames](float time) {
        // Finds the first frame later than `time`, and the one before it shows. With frames at 0,
        // 0.125 and 0.25, time 0.2 shows the second. Before the first frame's time, the first
        // shows.
        const auto next = std::ranges::upper_bound(frames, time, {}, &Frame::time);
        return (next == frames.begin() ? next : std::prev(next))->sprite;
    };
    const auto read = [&renderer] { return renderer.sprite; };
    const auto write = [&renderer](Sprite sprite) { renderer.sprite = sprite; };
    return AddTrack<Sprite>(renderer, {"sprite", read, write}, frames.back().time, spriteAt);
}

Clip& Clip::Frames(SpriteRenderer& renderer, const std::vector<Sprite>& sprites, float framesPerSecond)
{
    std::vector<Frame> frames;
    frames.reserve(sprites.size());
    for (const Sprite& sprite : sprites) {
        frames.push_back({static_cast<float>(frames.size()) / framesPerSecond, sprite});
    }
    // The last frame starts one frame before the end and needs its own time on screen. Four
    // sprites at 8 a second start at 0, 0.125, 0.25 and 0.375, and the clip lasts 0.5. The rate
    // must not be 0.
    return Frames(renderer, std::move(frames)).HoldUntil(static_cast<float>(sprites.size()) / framesPerSecond);
}

Clip& Clip::Event(float time, std::function<void()> callback)
{
    // Keeps the list sorted, as the mixer walks it in order; events at the same time stay in the
    // order of their adding.
    _events.insert(std::ranges::upper_bound(_events, time, {}, &TimedEvent::time), {time, std::move(callback)});
    return HoldUntil(time);
}

Clip& Clip::HoldUntil(float time)
{
    _length = std::max(_length, time);
    return *this;
}

} // namespace Engine
