/*
 * Makes text boxes, alone or on a picture. `AddLabel` settles size, colour and wrapping; the
 * others add an image, inset a stretched label in it and return that label.
 */
#include "app/kit/Labels.h"

#include "app/kit/Pictures.h"

#include <array>

namespace Games::Scripts::App::Kit {
namespace {

constexpr float LINE_HEIGHT = 1.3F;

} // namespace

Label& AddLabel(Parent parent, std::string name, Spot spot, std::string_view text, TextLook look)
{
    LayoutRect& box = AddBox(parent, std::move(name), spot.OrSized({0, look.size * LINE_HEIGHT}));
    Label& label = box.Add<Label>(text, look.size, look.alignment);
    label.color = look.color;
    if (!look.isOutlined) {
        label.MakePlain(look.color);
    }
    // A zero width means "as wide as the text" only where the anchors meet; between spread anchors
    // it means the full span.
    label.fitsWidth = spot.size.x == 0 && spot.anchorMin.x == spot.anchorMax.x;
    // A label that takes its width from its text has no edge to wrap at.
    label.style.wraps = look.wraps && !label.fitsWidth;
    return label;
}

Label& AddRibbon(Parent parent, std::string name, Spot spot, std::string_view title, RibbonColor color)
{
    constexpr std::array SPRITES{"ribbon-red", "ribbon-blue", "ribbon-grey"};
    const Image& ribbon =
        AddImage(parent, std::move(name), spot.OrSized({760, 160}), SPRITES.at(static_cast<std::size_t>(color)));
    // The insets keep the title off the tails and lift it onto the band: 760 by 160 leaves 480 by
    // 100.
    return AddLabel(ribbon, "Text", Stretched({140, 14, 140, 46}), title, Text::TITLE);
}

Label& AddCaption(Parent parent, std::string name, Spot spot, std::string_view text)
{
    const Image& pill = AddImage(parent, std::move(name), spot.OrSized({300, 72}), "pill-light");
    return AddLabel(pill, "Text", Stretched({24, 4, 24, 8}), text, Text::LABEL.Sized(40));
}

Label& AddLevelBadge(Parent parent, std::string name, Spot spot, std::string_view text)
{
    const Image& badge = AddImage(parent, std::move(name), spot, "badge-level");
    // Read from the finished image, so that the text follows whichever size the spot gave. At 104
    // the text is about 48.
    const float side = badge.Rectangle().Size().y;
    return AddLabel(badge, "Text", Stretched(Insets::All(side * 0.15F)), text, Text::LABEL.Sized(side * 0.46F));
}

} // namespace Games::Scripts::App::Kit
