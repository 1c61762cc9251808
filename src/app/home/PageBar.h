// The bar of page buttons along the bottom of the main scene.
#pragma once

#include "app/scenes/Stage.h"
#include "screens/home/HomePageButton.h"

namespace Games::Scripts::App {

void AddPageBar(const Stage& stage);

// The icon of a page's button, for things to fly to. The bar must have been added.
SceneObject& PageButtonTarget(const Stage& stage, UI::HomePage page);

} // namespace Games::Scripts::App
