// Flashes the castle when it is hit: by a white overlay on its material, or by tinting its sprites.
#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Engine {
class Renderer;
class SpriteRenderer;
} // namespace Engine

namespace Games::Scripts::Core::Battle {

class EntityFadingOnHit final : public Component {
public:
    static constexpr int FADING_COUNT = 1;
    static constexpr Color HitColorWhite = Color::FromBytes(255, 255, 255, 204);
    static constexpr Color None = Color::FromBytes(255, 255, 255, 0);

    void Init() { HideFade(); }
    // A hit during a flash starts it again.
    void ShowFade();
    void HideFade();

    // Tints instead of overlaying.
    bool isUseSpriteRenderer = false;
    // What is tinted: the one, or without it the several.
    Handle<SpriteRenderer> spriteRenderer;
    std::vector<Handle<SpriteRenderer>> spriteRenderers;
    // Its material takes the overlay, and so does every part of the rig that shares it.
    Handle<Renderer> entityRender;
    Color HideColor = Color::FromBytes(255, 238, 238);
    Color HitColor = Color::FromBytes(255, 238, 238);

private:
    Routine IEFade();
    void SetOverlay(Color color) const;
    void SetTint(Color color) const;

    RoutineHandle _fadeCt;
    Tween _overlayTween;
};

} // namespace Games::Scripts::Core::Battle
