// A jagged bolt between two objects, which crackles and fades on scaled time. Disabling it ends the bolt.
#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace Engine {

class LightningLine final : public Renderer {
public:
    // An offset counts from its object, along the axes of the world; without the object it is a point of the world.
    Handle<SceneObject> startObject;
    Vector3 startOffset{0};
    Handle<SceneObject> endObject;
    Vector3 endOffset{0};

    // Stretched along the glow, which has a plain white core.
    Sprite sprite;
    Color color = Colors::WHITE;
    Blend blend = Blend::Alpha;
    float width = 0.4F;
    float coreWidth = 0.07F;
    // How far it strays to either side.
    float jaggedness = 0.25F;
    float duration = 0.2F;

    // Strikes once, between where the two ends are now: a pooled object may be somewhere else a frame later.
    void Trigger();
    bool IsStriking() const;

    void Draw(DrawList& list) override;

private:
    void WhenDisabled() override;
    void LateUpdate() override;

    void Crackle();

    Vector3 _start{0};
    Vector3 _end{0};
    std::vector<Vector3> _bends;
    std::optional<double> _strikeTime;
    double _crackleTime = 0;
};

} // namespace Engine
