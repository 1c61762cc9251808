#include "battle/projectiles/ShotFigure.h"

#include "engine/effects/Decoration.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr float GROWTH_PER_UNIT_OF_HEIGHT = 0.11F;
// A shot flies at the middle of a body, and the ground shows at its feet.
constexpr float SHADOW_DROP = 0.25F;

} // namespace

void ShotFigure::WhenEnabled()
{
    _lastOnScreen.reset();
    _angle = 0;
    _hasMoved = false;
}

void ShotFigure::LateUpdate()
{
    if (!Decoration::IsSeen()) {
        return;
    }
    const Vector3 position = Object().Position();
    const float height = -position.z;
    const Vector2 onScreen(position.x, position.y + height * depthShear);
    const Vector2 heading = Normalized(onScreen - std::exchange(_lastOnScreen, onScreen).value_or(onScreen));

    if (heading != Vector2(0)) {
        _hasMoved = true;
        _angle = spin ? _angle + *spin * Time::DeltaTime() : Degrees(std::atan2(heading.y, heading.x));
    }
    // Before its first step there is no telling which way it should point.
    picture->SetLocalScale(_hasMoved ? 1 + height * GROWTH_PER_UNIT_OF_HEIGHT : 0);
    picture->SetRotation(Quaternion::AboutZ(_angle));
    if (shadow) {
        shadow->SetPosition({position.x, position.y - SHADOW_DROP, 0});
        shadow->SetRotation({});
    }
}

} // namespace Games::Scripts::Core::Battle
