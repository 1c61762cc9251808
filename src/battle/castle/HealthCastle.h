// The castle's own health bar, on a canvas in the world.
#pragma once

#include "data/stats/BaseStat.h"
#include "foundation/Prelude.h"

namespace Engine {
class Canvas;
class Image;
class Label;
} // namespace Engine

namespace Games::Scripts::Core::Battle {

class HealthCastle final : public Component {
public:
    void Init(const BaseStat& stat) const;
    void UpdateHealthBar(const BaseStat& stat) const;
    void UpdateFill(float value) const;

    Handle<Canvas> _canvas;
    Handle<Image> fillImage;
    Handle<Label> txtHealth;
};

} // namespace Games::Scripts::Core::Battle
