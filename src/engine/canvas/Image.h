// A sprite stretched over a layout rectangle. A nine-sliced sprite keeps its border; with no sprite it is a plain
// rectangle of its colour.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Material.h"

namespace Engine {

class Patch;

// Where the part that `FillAmount` leaves begins. The two turns start at twelve o'clock.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

class Image final : public Graphic {
public:
    explicit Image(Sprite shown = {}, Color tint = Colors::WHITE);

    Sprite sprite;
    // May be null.
    MaterialRef material;
    // Fits the sprite within the rectangle, centred, instead of stretching it.
    bool keepsAspect = false;
    // Canvas units for each pixel of a nine-slice's border.
    float borderScale = 1;
    // Above 0, presses pass through wherever the sprite's alpha is below it.
    float alphaHitThreshold = 0;

    // A nine-sliced bar gets shorter and keeps its round ends; any other sprite is cut off.
    Fill fill = Fill::FromLeft;
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // Gives the rectangle the sprite's own size. Without a sprite nothing changes.
    void SetNativeSize() const;

    // Whether a point of the object's space passes `alphaHitThreshold`.
    bool IsSolidAt(Vector2 point) const;

    void Draw(DrawList& list, float opacity) override;
    // Its shape as it is drawn, for effects that follow its silhouette. Insets give the same shape, smaller.
    std::vector<Patch> Patches(Insets insets = {}) const;

private:
    // The rectangle that the whole sprite covers, and the size of a border pixel in it.
    struct Frame {
        Rect rect;
        float borderScale = 0;
    };

    Frame DrawnFrame() const;
    bool IsTurning() const { return fill == Fill::Clockwise || fill == Fill::CounterClockwise; }
    bool IsCutOff() const { return _fillAmount < 1 && (IsTurning() || !sprite.IsSliced()); }
    std::vector<Patch> CutToFill(const Patch& whole, const Rect& rect) const;

    float _fillAmount = 1;
};

} // namespace Engine
