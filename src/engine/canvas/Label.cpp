/*
 * Measures through `LayoutFor` with the rectangle's current size each time, so the answers follow
 * a resize without anything being kept here.
 */
#include "engine/canvas/Label.h"

#include "engine/text/TextLayout.h"

namespace Engine {

Label::Label(std::string_view text, float size, Vector2 alignment) : TextBlock(text, size)
{
    style.alignment = alignment;
}

Label& Label::MakePlain(Color ink)
{
    color = ink;
    outline = TextOutline::None();
    return *this;
}

Vector2 Label::PreferredSize() const
{
    return LayoutFor(Rectangle().Size()).preferredSize;
}

float Label::ShownSize() const
{
    return LayoutFor(Rectangle().Size()).size;
}

bool Label::Overflows() const
{
    return LayoutFor(Rectangle().Size()).overflows;
}

void Label::FitRectangle() const
{
    // A text that wraps is measured within the rectangle's width, so taking the width from that
    // result would feed it back into itself.
    if (fitsWidth && !style.wraps) {
        Rectangle().SetWidth(PreferredSize().x);
    }
}

void Label::Draw(DrawList& list, float opacity)
{
    DrawText(list, Rectangle().LocalRect(), color.WithAlpha(color.a * opacity));
}

} // namespace Engine
