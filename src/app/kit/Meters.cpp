/*
 * Builds bars, counters and star strips whose details all follow from their height. Each function
 * makes the backing image first, scales its border to suit, then adds the children in proportion.
 * The returned struct holds the parts that the caller updates later.
 */
#include "app/kit/Meters.h"

namespace Games::Scripts::App::Kit {
namespace {

// The height at which the trough's round ends are drawn at their own size, and the rim round the fill there.
constexpr float FULL_BAR_HEIGHT = 48;
constexpr float BAR_RIM = 6;

// As shares of the pill's height.
constexpr float COUNTER_ICON_SIZE = 1.3F;
constexpr float STAR_SIZE = 0.78F;

} // namespace

Bar AddBar(Parent parent, std::string name, Spot spot, Color color)
{
    Image& trough = AddImage(parent, std::move(name), spot.OrSized({600, 56}), "bar-back");
    const float height = trough.Rectangle().Size().y;
    trough.borderScale = height / FULL_BAR_HEIGHT;

    // The rim scales with the border: a bar 56 tall has a rim of 7, so its fill is 42 tall.
    Image& fill = AddImage(trough, "Fill", Stretched(Insets::All(BAR_RIM * trough.borderScale)), "bar-fill", color);
    fill.borderScale = trough.borderScale;

    const TextLook look = Text::SMALL.Sized(std::max(30.0F, height * 0.62F));
    // The text's box follows the text size, not the bar, so on a bar of 20 the text stays at 30
    // and reaches past the edges instead of shrinking.
    return {trough, fill, AddLabel(trough, "Text", AcrossMiddle(0, look.size * 1.5F, height / 2), {}, look)};
}

Counter AddCounter(Parent parent, std::string name, Spot spot, std::string_view iconKey)
{
    Image& pill = AddPanel(parent, std::move(name), spot.OrSized({280, 76}), Panel::Pill);
    const float height = pill.Rectangle().Size().y;
    pill.borderScale = height / pill.sprite.Size().y;

    Label& amount =
        AddLabel(pill, "Amount", Stretched({height, 0, height * 0.3F, 0}), "0", Text::LABEL.Sized(height * 0.58F));
    // At a height of 76 the icon ends about 74 from the left, just before the amount begins at 76.
    Image& icon = AddImage(pill, "Icon", AtLeft({height * 0.32F, 0}, Vector2(height * COUNTER_ICON_SIZE)), iconKey);
    return {pill, icon, amount};
}

Stars AddStars(Parent parent, std::string name, Spot spot, int count)
{
    // Taken from the spot itself, so the spot must not stretch vertically.
    const float height = spot.OrSized({0, 64}).size.y;
    const float star = height * STAR_SIZE;
    const Vector2 natural{star * static_cast<float>(count) + height / 2, height};

    Stars stars{AddPanel(parent, std::move(name), spot.OrSized(natural), Panel::Pill), {}};
    stars.strip.borderScale = height / stars.strip.sprite.Size().y;
    for (int i = 0; i < count; ++i) {
        // Centres the sockets on the strip: five stars of 49.9 run from -99.8 to 99.8.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * star;
        const Image& socket = AddImage(stars.strip, "Socket", AtCenter({x, 1}, Vector2(star)), "icon-star-empty");
        // The star is a child of its socket, so hiding it leaves the empty socket in view.
        stars.lit.emplace_back(AddImage(socket, "Star", Stretched(), "icon-star"));
    }
    return stars;
}

} // namespace Games::Scripts::App::Kit
