// Render layers, chosen by name. Every object is on one layer, and a camera draws the layers in its mask.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

enum class Layer : std::uint8_t { Default };

// A name that has not been used before becomes a new layer; there is room for 32.
Layer LayerNamed(std::string_view name);

class LayerMask final {
public:
    // Every layer.
    LayerMask() = default;
    LayerMask(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return ((_bits >> static_cast<unsigned>(layer)) & 1U) != 0; }

private:
    std::uint32_t _bits = ~0U;
};

} // namespace Engine
