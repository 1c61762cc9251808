// The base of every component that is drawn: while it is enabled, each camera that shows its object's layer has it add
// its shapes to the draw list. Without output `Draw` is never called, so nothing of the game may depend on it.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sortable.h"

namespace Engine {

class DrawList;
struct Brush;

class Renderer : public Sortable {
public:
    // May be null, which draws as a plain white material does.
    const MaterialRef& SharedMaterial() const { return _material; }
    void SetSharedMaterial(MaterialRef material);
    // A material that only this renderer uses: the first call replaces the shared one by a copy.
    const MaterialRef& OwnMaterial();

    // What is set here wins over the material.
    const PropertyBlock& Properties() const { return _properties; }
    void SetProperties(const PropertyBlock& properties) { _properties = properties; }

    // The list's transform is the object's placement, and nothing is clipped.
    virtual void Draw(DrawList& list) = 0;

    // Drawn only while its front, the side towards its own -z, faces the camera. The pictures and numbers on a die are
    // one-sided, with a higher sorting order than its mesh, and all under one `SortingGroup`.
    bool isOneSided = false;

protected:
    // Overrides must call these.
    void WhenEnabled() override;
    void WhenDisabled() override;

    // The sprite in that colour, with this renderer's material and properties.
    Brush MakeBrush(Sprite sprite, Color color = Colors::WHITE) const;

private:
    friend class Stage;

    MaterialRef _material;
    bool _isMaterialOwn = false;
    PropertyBlock _properties;
    std::size_t _stagePlace = 0; // in the stage's list, while enabled
};

} // namespace Engine
