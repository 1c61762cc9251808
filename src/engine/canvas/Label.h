// A text in a layout rectangle: by default one centred, outlined line that shrinks if it has to. `Text`, `SetText`,
// `style` and `outline` come from `TextBlock`.
//
//     Label& about = card.AddChild("About").Stretch(Insets::All(24)).Add<Label>("Two faces shoot more", 34);
//     about.MakePlain(INK).style.wraps = true;
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/TextBlock.h"

namespace Engine {

class Label final : public Graphic, public TextBlock {
public:
    explicit Label(std::string_view text = {}, float size = TextStyle{}.size, Vector2 alignment = Anchor::CENTER);

    // In one colour, without the outline.
    Label& MakePlain(Color ink);

    // The room that the text needs at its full size; one that wraps keeps to the rectangle's width.
    Vector2 PreferredSize() const;
    // Before each frame is drawn the rectangle takes the text's width, for a row that centres an icon and a price.
    bool fitsWidth = false;
    void FitRectangle() const;

    // The size at which it is shown, after shrinking, and whether even that is too large for the rectangle.
    float ShownSize() const;
    bool Overflows() const;

    void Draw(DrawList& list, float opacity) override;
};

} // namespace Engine
