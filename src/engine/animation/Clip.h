// An animation: keyed tracks and events, tied to the objects that a builder has just made. A clip player or a state
// machine owns it. Times are in seconds and placements are local.
//
//     machine.AddState("Move", Playback::Loop)
//         .Frames(picture, walkFrames, 8)
//         .PositionY(body, Curve::Swing(0, 0.08F, 0.5F));
//     machine.AddState("Die")
//         .Scale(body, {{0, 1}, {0.1F, 1.2F, Ease::OutQuad}, {0.4F, 0, Ease::InBack}})
//         .Alpha(picture, {{0.2F, 1}, {0.4F, 0}})
//         .Event(0.1F, [&dust] { dust.Play(); });
#pragma once

#include "engine/animation/Track.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Engine {

class SceneObject;
class SpriteRenderer;

enum class Playback { Once, Loop };

class Clip final {
public:
    struct TimedEvent {
        float time;
        std::function<void()> callback;
    };

    Clip(std::string name, Playback playback) : _name(std::move(name)), _playback(playback) {}

    Clip& Position(SceneObject& object, Keyframes<Vector3> keys);
    Clip& PositionX(SceneObject& object, Curve keys) { return PositionAlong(0, object, std::move(keys)); }
    Clip& PositionY(SceneObject& object, Curve keys) { return PositionAlong(1, object, std::move(keys)); }
    // In degrees about z. The angle is a plain number, so 0 to 360 is a full turn.
    Clip& Rotation(SceneObject& object, Curve keys);
    Clip& EulerAngles(SceneObject& object, Keyframes<Vector3> keys);
    Clip& Scale(SceneObject& object, Curve keys);
    // Squash and stretch: the scale along x and y.
    Clip& Stretch(SceneObject& object, Keyframes<Vector2> keys);

    Clip& Alpha(SpriteRenderer& renderer, Curve keys);

    // For whatever has `Alpha` and `SetAlpha`, such as a UI group, an image or a label.
    template <class Target>
        requires requires(Target& target) { target.SetAlpha(target.Alpha()); }
    Clip& Alpha(Target& target, Curve keys)
    {
        const auto read = [&target] { return target.Alpha(); };
        const auto write = [&target](float alpha) { target.SetAlpha(alpha); };
        return Value<float>(target, {"alpha", read, write}, std::move(keys));
    }

    struct Frame {
        float time;
        Sprite sprite;
    };

    // In the order of their times; each sprite shows until the next one's.
    Clip& Frames(SpriteRenderer& renderer, std::vector<Frame> frames);
    Clip& Frames(SpriteRenderer& renderer, const std::vector<Sprite>& sprites, float framesPerSecond);

    // Any other value of `target`. The property is left alone once the target has been destroyed.
    template <class T>
    Clip& Value(const Tracked& target, AnimatedProperty<T> property, Keyframes<T> keys)
    {
        const float endTime = keys.EndTime();
        return AddTrack<T>(target, std::move(property), endTime,
                           [keys = std::move(keys)](float time) { return keys.At(time); });
    }

    // Raised once in every pass, however long the frame. It may start another clip or deactivate the object.
    Clip& Event(float time, std::function<void()> callback);
    // A clip lasts until its last key or event; this makes it last at least that long.
    Clip& HoldUntil(float time);

    const std::string& Name() const { return _name; }
    bool Loops() const { return _playback == Playback::Loop; }
    float Length() const { return _length; }
    const std::vector<std::unique_ptr<Track>>& Tracks() const { return _tracks; }
    // In the order of their times.
    const std::vector<TimedEvent>& Events() const { return _events; }

private:
    Clip& PositionAlong(int axis, SceneObject& object, Curve keys);

    template <class T>
    Clip& AddTrack(const Tracked& target, AnimatedProperty<T> property, float endTime, std::function<T(float)> valueAt)
    {
        _tracks.push_back(std::make_unique<ValueTrack<T>>(target, std::move(property), std::move(valueAt)));
        return HoldUntil(endTime);
    }

    std::string _name;
    Playback _playback;
    float _length = 0;
    std::vector<std::unique_ptr<Track>> _tracks;
    std::vector<TimedEvent> _events;
};

} // namespace Engine
