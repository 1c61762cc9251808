// Builds Detour's mesh for a walkable field. Private to the navigation.
#pragma once

#include "engine/math/Rect.h"

#include <memory>

class dtNavMesh;

namespace Engine {

// Four quads around the hole, or one without it. Detour's ground is its x-z plane, so our y is its z.
std::unique_ptr<dtNavMesh> BuildFieldMesh(const Rect& bounds, const Rect& hole);

} // namespace Engine
