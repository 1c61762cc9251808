// Setters that change one figure of an interface element and keep the rest.
#pragma once

#include "engine/canvas/Graphic.h"
#include "foundation/helpers/GameExtension.h"

namespace Games::Scripts::GameExtension {

inline void ChangeAlpha(Graphic& graphic, float alpha)
{
    graphic.SetAlpha(alpha);
}

inline void ChangeAnchorX(LayoutRect& rect, float value)
{
    rect.SetAnchoredX(value);
}

inline void ChangeAnchorY(LayoutRect& rect, float value)
{
    rect.SetAnchoredY(value);
}

inline void ChangeSizeX(LayoutRect& rect, float value)
{
    rect.SetSizeDelta({value, rect.SizeDelta().y});
}

inline void ChangeSizeY(LayoutRect& rect, float value)
{
    rect.SetSizeDelta({rect.SizeDelta().x, value});
}

// Both measure inwards from the anchor on that side.
inline void SetLeft(LayoutRect& rect, float left)
{
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}

inline void SetRight(LayoutRect& rect, float right)
{
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}

} // namespace Games::Scripts::GameExtension
