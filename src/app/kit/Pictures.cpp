/*
 * Turns sprite keys into images and gives them idle motion. The picture functions go through
 * `AddImage`, which finds the sprite, fills in a missing size and decides whether the shape is
 * kept. Motion goes through `LoopOf`, which adds a looping clip to the object for the caller to
 * fill with curves.
 */
#include "app/kit/Pictures.h"

#include "engine/animation/ClipPlayer.h"

#include <array>

namespace Games::Scripts::App::Kit {
namespace {

constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 100;
constexpr float RAYS_TURN_TIME = 24;
constexpr float BADGE_THROB_SCALE = 1.12F;
constexpr float BADGE_THROB_PERIOD = 1.1F;

} // namespace

Sprite MenuSprite(std::string_view key)
{
    if (key.empty()) {
        return {};
    }
    return key.find('/') == std::string_view::npos ? Sprite("menu/" + std::string(key)) : Sprite(key);
}

Vector2 NativeSize(Sprite sprite)
{
    // 200 pixels at 200 pixels per unit make 100 canvas units. An empty sprite has no size, so an
    // image without a key needs one from its spot.
    return sprite ? sprite.Size() * CANVAS_UNITS_PER_WORLD_UNIT / sprite.PixelsPerUnit() : Vector2(0);
}

Image& AddImage(Parent parent, std::string name, Spot spot, std::string_view key, Color tint)
{
    const Sprite sprite = MenuSprite(key);
    Image& image = AddBox(parent, std::move(name), spot.OrSized(NativeSize(sprite))).Add<Image>(sprite, tint);
    // Decided once, from the sprite given here; stretching a nine-slice does not distort its
    // corners.
    image.keepsAspect = !sprite.IsSliced();
    return image;
}

Image& AddTint(Parent parent, std::string name, Spot spot, Color color)
{
    // There is no sprite to take a size from, so the spot must bring its own.
    return AddBox(parent, std::move(name), spot).Add<Image>(Sprite(), color);
}

Image& AddPanel(Parent parent, std::string name, Spot spot, Panel kind)
{
    // In the order of `Panel`, which indexes it.
    constexpr std::array SPRITES{"panel-dark", "panel-light", "well", "well-light", "pill"};
    return AddImage(parent, std::move(name), spot, SPRITES.at(static_cast<std::size_t>(kind)));
}

Image& AddCardFrame(Parent parent, std::string name, Spot spot, CardFrame kind, Color tint)
{
    constexpr std::array SPRITES{"card-frame", "card-frame-gold", "card-frame-locked"};
    return AddImage(parent, std::move(name), spot, SPRITES.at(static_cast<std::size_t>(kind)), tint);
}

SceneObject& AddBadge(Parent parent, Badge kind, Spot spot)
{
    const Image& badge = AddImage(parent, "Badge", spot, kind == Badge::Upgrade ? "badge-upgrade" : "badge-alert");
    // Keeps a row or column from giving the badge a place among its children.
    badge.Rectangle().ignoresLayout = true;
    MakeThrob(badge, BADGE_THROB_SCALE, BADGE_THROB_PERIOD);
    return badge.Object();
}

Image& AddRays(Parent parent, Spot spot, Color tint)
{
    Image& rays = AddImage(parent, "Rays", spot, "rays", tint);
    // A full turn ends where it began, so the loop has no visible jump. It turns 15 degrees a
    // second.
    LoopOf(rays).Rotation(rays.Object(), {{0, 0}, {RAYS_TURN_TIME, -360}});
    return rays;
}

LayoutRect& AddSparkles(Parent parent, const std::vector<Vector2>& points)
{
    struct Twinkle {
        float from;
        float to;
        float period;
    };
    // The points take these in turn, so the fourth sparkle moves like the first. The differing
    // periods keep neighbours out of step.
    constexpr std::array<Twinkle, 3> TWINKLES{{{1, 0.3F, 1.7F}, {0.2F, 0.7F, 1.3F}, {0.85F, 0.25F, 2.1F}}};

    LayoutRect& sparkles = AddBox(parent, "Sparkles");
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Twinkle& twinkle = TWINKLES[i % TWINKLES.size()];
        const Image& sparkle = AddImage(sparkles, "Sparkle", AtCenter(points[i]), "sparkle");
        LoopOf(sparkle).Scale(sparkle.Object(), Curve::Swing(twinkle.from, twinkle.to, twinkle.period));
    }
    return sparkles;
}

Clip& LoopOf(Parent part)
{
    // Each call adds another player, so one object can have several loops, as long as they drive
    // different values.
    ClipPlayer& player = part.Object().Add<ClipPlayer>();
    player.clock = Clock::Unscaled;
    return player.AddAutoLoop();
}

void MakeBob(Parent part, float height, float period)
{
    // By its anchored position, which stays true when the parent is resized.
    LayoutRect& rect = part.Rectangle();
    const auto read = [&rect] { return rect.AnchoredPosition().y; };
    const auto write = [&rect](float y) { rect.SetAnchoredY(y); };
    // The range is read now, so the part must already be in its place: from -318 with a height of
    // 16 it swings to -302. A y that is set later is overwritten by the clip.
    LoopOf(part).Value<float>(rect, {"anchoredY", read, write}, Curve::Swing(read(), read() + height, period));
}

void MakeThrob(Parent part, float scale, float period)
{
    // Swings from 1, not from the part's current scale, so another resting scale would be lost.
    LoopOf(part).Scale(part.Object(), Curve::Swing(1, scale, period));
}

} // namespace Games::Scripts::App::Kit
