// The scene in which the whole game is played, at home and in battle.
#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Prelude.h"
#include "foundation/loading/SceneName.h"

namespace Games::Scripts::App {

void BuildMainScene(Scene& scene);

} // namespace Games::Scripts::App
