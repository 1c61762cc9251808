/*
 * Builds the body of an enemy and the four clips that move it. The parts form a chain of feet,
 * lunge and body, and each link has its own job: the feet stay put for sorting, the lunge is
 * thrown by an attack, and the body bobs, sways and is squashed. That way the movements add up
 * instead of overwriting each other. AddEnemyFigure makes a Rig, lets it fill one state after
 * another and hands back the animator and the picture. The Rig is gone after that, so whatever a
 * clip keeps must refer to the scene objects and not to the Rig.
 */
#include "app/enemies/EnemyFigure.h"

#include "app/battlefield/FieldOrder.h"
#include "app/battlefield/FieldParts.h"
#include "battle/states/BaseAttackState.h"
#include "battle/states/BaseDieState.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/render/SortingGroup.h"

#include <fmt/format.h>

namespace Games::Scripts::App {

using namespace Core::Battle;

namespace {

constexpr int WALK_FRAMES = 4;

// One pass of the walk frames is two steps, or one hop.
struct Stride {
    float framesPerSecond;
    // Each bounce is one rise and one fall of the body.
    int bouncesPerPass;
    float lift;
    // A share of the body's size: 0.03 makes it 1.03 wide and 0.97 high on the ground, and the
    // opposite in the air.
    float squash;
    float swayDegrees;
};

Stride StrideOf(Gait gait)
{
    switch (gait) {
    case Gait::Scurry: return {12, 2, 0.05F, 0.03F, 2};
    case Gait::Hop: return {8, 1, 0.14F, 0.06F, 0};
    case Gait::Stomp: return {5, 2, 0.08F, 0.035F, 2.5F};
    case Gait::Hover: return {4, 1, 0.16F, 0.015F, 1.5F};
    // Walk takes the values after the switch, so that there is a result for every path.
    case Gait::Walk: break;
    }
    return {8, 2, 0.06F, 0.035F, 3};
}

class Rig final {
public:
    // The root is the middle of the body, so the feet lie half a height below it: 1.2 for a boss
    // of 2.4. The shadow hangs under the root and not under the feet, which keeps it out of the
    // sorting group and beneath all the enemies.
    Rig(SceneObject& root, const EnemyKind& kind)
        : _kind(kind),
          _root(root),
          _feet(AddPoint(root, "Feet", {0, -kind.BodyHeight() / 2})),
          _shadow(AddPicture(root, "field/shadow", FieldOrder::SHADOWS, XY(_feet.LocalPosition()))),
          _lunge(AddPoint(_feet, "Lunge")),
          _body(AddPoint(_lunge, "Body")),
          _picture(_body.Add<SpriteRenderer>(Pose("idle")))
    {
        // Sorted by the feet, which stay put while the body bobs.
        auto& group = _feet.Add<SortingGroup>();
        group.sortingOrder = FieldOrder::ENEMIES;
        group.sortsByY = true;
        _shadow.size = _shadow.sprite.Bounds().Size() * (kind.type == EnemyType::Boss ? 2.6F : 1.35F);
    }

    SpriteRenderer& Picture() const { return _picture; }

    void Idle(Clip& clip) const
    {
        // Bigger bodies breathe more slowly: 0.9 seconds for a height of 1, 1.32 for a boss.
        const float period = 0.6F + 0.3F * _kind.BodyHeight();
        clip.Frames(_picture, {{0, Pose("idle")}})
            .Stretch(_body, Keyframes<Vector2>::Swing({1.025F, 0.975F}, {0.98F, 1.03F}, period));
        // A hovering enemy keeps floating while it stands, as high as when it moves.
        if (_kind.gait == Gait::Hover) {
            clip.PositionY(_body, Curve::Swing(0, StrideOf(Gait::Hover).lift, period));
        }
    }

    void Move(Clip& clip) const
    {
        const Stride stride = StrideOf(_kind.gait);
        // The time for all four frames: half a second for a walk at 8 frames a second, a third for
        // a scurry at 12.
        const float pass = WALK_FRAMES / stride.framesPerSecond;
        const int halfBounces = 2 * stride.bouncesPerPass;

        std::vector<Curve::Key> heights;
        std::vector<Keyframes<Vector2>::Key> shapes;
        // Even keys are on the ground and odd ones in the air. A walk has two bounces, so its keys
        // fall at 0, 0.125, 0.25, 0.375 and 0.5 seconds. The count is even, so the last key equals
        // the first and the loop closes without a jump.
        for (int i = 0; i <= halfBounces; ++i) {
            const float time = pass * static_cast<float>(i) / static_cast<float>(halfBounces);
            const bool isUp = i % 2 == 1;
            const float squash = isUp ? -stride.squash : stride.squash;
            // The ease shapes the way to its key: slowing down towards the top and speeding up
            // towards the ground, as a thrown body does. Hovering is smooth both ways.
            const Ease fall = _kind.gait == Gait::Hover ? Ease::InOutSine : isUp ? Ease::OutQuad : Ease::InQuad;
            heights.push_back({time, isUp ? stride.lift : 0, fall});
            shapes.push_back({time, {1 + squash, 1 - squash}, Ease::InOutSine});
        }
        std::vector<Sprite> frames;
        for (int i = 1; i <= WALK_FRAMES; ++i) {
            frames.push_back(Pose(fmt::format("walk-{}", i)));
        }
        clip.Frames(_picture, frames, stride.framesPerSecond)
            .PositionY(_body, Curve(heights))
            .Stretch(_body, Keyframes<Vector2>(shapes))
            .Rotation(_body, Curve::Swing(-stride.swayDegrees, stride.swayDegrees, pass));
    }

    void Attack(Clip& clip) const
    {
        // Taken from the attack state, so that the strike is seen at the moment the state's
        // wind-up ends. Keys are set relative to these two times and must stay in ascending order
        // if the state's times are shortened.
        constexpr float HIT = BaseAttackState::WIND_UP_TIME;
        constexpr float END = HIT + BaseAttackState::RECOVERY_TIME;
        clip.Frames(_picture, {{0, Pose("windup")}, {HIT, Pose("strike")}, {HIT + 0.3F, Pose("idle")}})
            .Stretch(_body, {{0, {1, 1}},
                             {HIT - 0.04F, {0.92F, 1.1F}, Ease::OutQuad},
                             {HIT + 0.04F, {1.12F, 0.9F}},
                             {END - 0.1F, {1, 1}, Ease::OutBack}});

        // A blow throws the body at the wall, and a shot kicks it back.
        const float reach = _kind.IsRanged() ? -0.12F : 0.2F + 0.1F * _kind.BodyHeight();
        clip.Value<float>(_lunge, TowardsCastle(),
                          {{0, 0},
                           {HIT - 0.06F, -0.35F * reach, Ease::OutQuad},
                           {HIT + 0.02F, reach, Ease::InQuad},
                           {END, 0, Ease::InOutSine}});
        if (!_kind.IsRanged()) {
            Slash(clip, HIT);
        }
    }

    void Die(Clip& clip) const
    {
        constexpr float END = BaseDieState::DYING_TIME;
        // Body and shadow fade together and are gone at nine tenths of the dying time, just as the
        // body is flattened, so nothing is left to vanish at the end.
        const Curve fade{{END * 0.55F, 1}, {END * 0.9F, 0}};
        clip.Frames(_picture, {{0, Pose("hurt")}})
            .Stretch(
                _body,
                {{0, {1, 1}}, {END * 0.35F, {0.88F, 1.2F}, Ease::OutQuad}, {END * 0.9F, {1.35F, 0.1F}, Ease::InQuad}})
            .Alpha(_picture, fade)
            .Alpha(_shadow, fade);
    }

private:
    Sprite Pose(std::string_view pose) const { return Sprite(fmt::format("field/{}-{}", _kind.name, pose)); }

    // The castle lies below those who came from above, and above the others.
    AnimatedProperty<float> TowardsCastle() const
    {
        const auto side = [&root = _root] { return root.Position().y > 0 ? -1.0F : 1.0F; };
        return {"lunge", [side, &lunge = _lunge] { return lunge.LocalPosition().y * side(); },
                [side, &lunge = _lunge](float way) { lunge.SetLocalPosition({-0.4F * way, way * side(), 0}); }};
    }

    void Slash(Clip& clip, float hitTime) const
    {
        const float height = _kind.BodyHeight();
        // Under the lunge, so that it flies along with the blow but is not squashed with the body.
        // It starts transparent and shows only around the hit.
        SpriteRenderer& slash = AddPicture(_lunge, "field/slash", 1, {-0.6F * height, 0.45F * height});
        slash.color.a = 0;
        clip.Alpha(slash, {{hitTime - 0.02F, 0}, {hitTime, 0.95F}, {hitTime + 0.2F, 0, Ease::InQuad}})
            .Scale(slash.Object(), {{hitTime, 0.5F * height}, {hitTime + 0.2F, 0.85F * height, Ease::OutQuad}})
            .Rotation(slash.Object(), {{hitTime, -25}, {hitTime + 0.2F, 20, Ease::OutQuad}});
    }

    // Members are initialised in this order, and the later ones need the earlier: the shadow and
    // the lunge use the feet, the body uses the lunge, and the picture uses the body and the kind.
    const EnemyKind& _kind;
    SceneObject& _root;
    SceneObject& _feet;
    SpriteRenderer& _shadow;
    SceneObject& _lunge;
    SceneObject& _body;
    SpriteRenderer& _picture;
};

} // namespace

EnemyFigure AddEnemyFigure(SceneObject& root, const EnemyKind& kind)
{
    const Rig rig(root, kind);
    auto& animator = root.Add<AnimationStateMachine>();
    rig.Idle(animator.AddState("Idle", Playback::Loop));
    rig.Move(animator.AddState("Move", Playback::Loop));
    rig.Attack(animator.AddState("Attack"));
    rig.Die(animator.AddState("Die"));
    return {animator, rig.Picture()};
}

} // namespace Games::Scripts::App
