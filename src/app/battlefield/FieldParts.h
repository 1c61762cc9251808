// The small pieces from which things on the battlefield are built.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::App {

// A new child at that place.
SceneObject& AddPoint(SceneObject& parent, std::string name, Vector2 position = Vector2(0));

// A new child that shows the sprite, and is named after it.
SpriteRenderer& AddPicture(SceneObject& parent, std::string_view spriteKey, int order, Vector2 position = Vector2(0));

// The puffs, for particles.
std::vector<Sprite> SmokeSprites();

} // namespace Games::Scripts::App
