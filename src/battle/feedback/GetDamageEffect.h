// A shake and a flash for anything that is hit. Neither starts again while it is still playing.
#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Engine {
class Renderer;
}

namespace Games::Scripts::Core::Battle {

class GetDamageEffect final : public Component {
public:
    void ActiveEffect();
    void ActiveScaleEffect();
    void ActiveFadeMeshEffect();
    void SetListSprite(std::vector<Handle<Renderer>> renderers) { renderer = std::move(renderers); }

    Handle<SceneObject> body;
    float shakeStrength = 0.5F;
    std::vector<Handle<Renderer>> renderer;
    Color colorTine;

private:
    void WhenStarted() override { colorTine = Colors::WHITE; }

    Sequence _scaleEffect;
    Sequence _fadeMeshEffect;
};

} // namespace Games::Scripts::Core::Battle
