// The template of one slot of the skill book: a shorter form of the battle's upgrade card, with a price under it.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::App {

constexpr Vector2 BOOK_SLOT{300, 590};

void BuildBookSlot(SceneObject& root);

} // namespace Games::Scripts::App
