// What shows where a shot has hit. All of it is over within half a second, since a full field shows dozens at once.
#pragma once

#include "app/kit/Palette.h"

namespace Games::Scripts::App {

enum class Impact {
    // A flash on one enemy, with chips or with glitter.
    Strike,
    Glint,
    // Over an area.
    Explosion,
    Nova,
    Frost,
    Dust,
};

// Fills in an effect that frees itself for the pool. The radius is that of its flash.
void BuildImpact(SceneObject& root, Impact impact, const Kit::Palette::Hue& hue, float radius);

} // namespace Games::Scripts::App
