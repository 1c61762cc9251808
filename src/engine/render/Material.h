// How something is drawn. A material is shared by whoever holds it: a change shows on all of them. A renderer can take
// a copy of its own, or lay a property block over the shared one; neither costs a draw call.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <stdexcept>

namespace Engine {

enum class PropertyId {
    OverlayColor, // a colour: replaces what is drawn by as much as its alpha, keeping the silhouette
    ClipUvRight,  // a float: the share of a sprite's width that is cut off from the right
    Progress,     // a float: how far the material's wipe has gone, from 0 (whole) to 1 (gone)
};

constexpr PropertyId PropertyNamed(std::string_view name)
{
    if (name == "_OverlayColor") {
        return PropertyId::OverlayColor;
    }
    if (name == "_ClipUvRight") {
        return PropertyId::ClipUvRight;
    }
    return name == "_Progress" ? PropertyId::Progress : throw std::invalid_argument("No such shader property");
}

// Values of shader properties. One that has not been set reads as zero; using an id of the wrong type throws.
class PropertyBlock {
public:
    Color GetColor(PropertyId id) const;
    void SetColor(PropertyId id, Color value);
    float GetFloat(PropertyId id) const;
    void SetFloat(PropertyId id, float value);

    // These values, with those of `base` where none has been set.
    PropertyBlock Over(const PropertyBlock& base) const;

private:
    std::optional<Color> _overlayColor;
    std::optional<float> _clipUvRight;
    std::optional<float> _progress;
};

enum class Blend { Alpha, Additive };

// The pattern in which "_Progress" takes a cover away.
enum class Wipe {
    Pips,     // round holes that swell from one corner of the screen to the other
    Diamonds, // tiles that shrink from the middle outwards
};

class Material final : public Tracked, public PropertyBlock {
public:
    static std::shared_ptr<Material> Create(Color color = Colors::WHITE, Sprite sprite = {});
    std::shared_ptr<Material> Clone() const;

    Color color = Colors::WHITE;
    // The picture on a mesh's panels. Whatever has a sprite of its own ignores it.
    Sprite sprite;
    Blend blend = Blend::Alpha;
    Wipe wipe = Wipe::Pips;
};

using MaterialRef = std::shared_ptr<Material>;

} // namespace Engine
