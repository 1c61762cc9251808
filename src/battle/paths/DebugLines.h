// Short-lived lines over the field, as a developer's aid. They lie on a layer that no camera of the game shows: add it
// to the battlefield camera's to see them.
#pragma once

#include "engine/render/Renderer.h"
#include "foundation/Prelude.h"

#include <span>

namespace Games::Scripts::Core::Battle {

class DebugLines final : public Renderer {
public:
    static constexpr std::string_view LAYER = "Debug";

    // Made in the active scene when it is first needed.
    static DebugLines& Shared();

    // For that many real seconds, and at least this frame.
    void AddPath(std::span<const Vector3> points, Color color, float seconds = 0);
    void AddCircle(Vector3 center, float radius, Color color);

    void Draw(DrawList& list) override;

private:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
        double shownUntil;
    };

    void LateUpdate() override;

    std::vector<Line> _lines;
};

} // namespace Games::Scripts::Core::Battle
