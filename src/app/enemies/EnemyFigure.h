// The look of an enemy: its shadow, its body and the four animations that the states ask for.
#pragma once

#include "app/enemies/EnemyKind.h"

namespace Engine {
class AnimationStateMachine;
class SpriteRenderer;
} // namespace Engine

namespace Games::Scripts::App {

struct EnemyFigure {
    AnimationStateMachine& animator;
    SpriteRenderer& picture;
};

// Under the root, which is the middle of the body.
EnemyFigure AddEnemyFigure(SceneObject& root, const EnemyKind& kind);

} // namespace Games::Scripts::App
