// The first scene: the game's name and emblem over a progress bar, shown until the main scene has loaded.
#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::App {

constexpr const char* START_SCENE = "LoadingScene";

void BuildStartScene(Scene& scene);

} // namespace Games::Scripts::App
