// Lets the game's code name the engine's types without a prefix, and brings in those that nearly every class uses.
#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/routines/Waits.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"

namespace Games::Scripts {

using namespace Engine;

} // namespace Games::Scripts
