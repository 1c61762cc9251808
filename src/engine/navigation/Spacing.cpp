#include "engine/navigation/Spacing.h"

namespace Engine {
namespace {

constexpr float MAX_SHARE = 0.75F;

// How far ahead and to the side another is felt, in separations, and how strongly.
struct Presence {
    float ahead;
    float aside;
    float strength;
};

constexpr Presence WALKING{1.2F, 1.0F, 2.5F};
// Those who stand are felt from afar, so that a walker makes for a gap between them before it gets there.
constexpr Presence STANDING{6.0F, 1.2F, 1.5F};
// Everybody is also felt faintly and widely, which draws a walker from a full end of a wall to its empty middle.
constexpr Presence THRONG{6.0F, 3.5F, 0.25F};

// Past the end of a wall there seems to be room, but whoever goes there is drawn back to the corner. So each one who
// stands within this many separations of a walker's destination also turns it towards the middle of the wall.
constexpr float TAKEN_RANGE = 1.5F;
constexpr float INWARD_LEAN = 1.2F;

// Away from the other, whose offset from the walker is (ahead, aside) in separations.
float Push(const Presence& presence, Vector2 offset)
{
    const float along = std::abs(offset.x) / (offset.x > 0 ? presence.ahead : WALKING.ahead);
    const float across = std::abs(offset.y) / presence.aside;
    if (along >= 1 || across >= 1) {
        return 0;
    }
    return std::copysign(presence.strength * (1 - along * along) * (1 - across), -offset.y);
}

} // namespace

Vector2 Sidestep(std::span<const Footprint> crowd, std::size_t walker, Vector2 destination, Vector2 middle)
{
    const Footprint& self = crowd[walker];
    const Vector2 heading = Normalized(destination - self.position);
    const Vector2 left{-heading.y, heading.x};
    const float inward = Dot(Normalized(middle - destination), left);
    const float lean = INWARD_LEAN * inward * inward * inward;

    float push = 0;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const Footprint& other = crowd[i];
        const float separation = (self.separation + other.separation) / 2;
        if (i == walker || separation <= 0) {
            continue;
        }
        const Vector2 gap = (other.position - self.position) / separation;
        Vector2 offset{gap.x * heading.x + gap.y * heading.y, gap.x * left.x + gap.y * left.y};
        if (offset.y == 0) {
            // Two in exactly the same line must not both step the same way.
            offset.y = i < walker ? 0.0F : -0.0F;
        }
        push += Push(other.isStanding ? STANDING : WALKING, offset) + Push(THRONG, offset);
        if (other.isStanding) {
            push += lean * Clamp01(1 - Distance(other.position, destination) / (separation * TAKEN_RANGE));
        }
    }
    return left * std::clamp(push, -MAX_SHARE, MAX_SHARE);
}

} // namespace Engine
