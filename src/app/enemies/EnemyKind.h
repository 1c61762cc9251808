// What sets one kind of enemy apart, beyond the stats that the theme's table gives it.
#pragma once

#include "data/stats/CharacterTypes.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::App {

enum class Gait {
    Walk,
    Scurry,
    Hop,
    Stomp,
    Hover,
};

struct EnemyKind {
    // In the keys of its template and of its sprites.
    std::string_view name;
    EnemyType type;
    Gait gait;
    float knockBackResistance = 0;
    // A ranged one's projectile template, and where it leaves, from between the feet.
    std::string_view shot;
    Vector2 muzzle{0};

    float BodyHeight() const { return type == EnemyType::Boss ? 2.4F : type == EnemyType::Elite ? 1.4F : 1.0F; }
    bool IsRanged() const { return !shot.empty(); }
};

} // namespace Games::Scripts::App
