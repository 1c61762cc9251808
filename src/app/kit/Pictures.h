// The parts that are only seen: images, panels, card frames, badges and lights. Whatever moves by itself here also
// moves while a battle is paused.
#pragma once

#include "app/kit/Placement.h"
#include "engine/canvas/Image.h"

namespace Engine {
class Clip;
}

namespace Games::Scripts::App::Kit {

// A key without an atlas is one of the menu's: "icon-coin" is "menu/icon-coin". An empty key gives an empty sprite.
Sprite MenuSprite(std::string_view key);

// In canvas units, whatever resolution the sprite was baked at.
Vector2 NativeSize(Sprite sprite);

// Its natural size is the sprite's. A nine-slice fills its spot; any other sprite keeps its shape within it, and so
// does whichever sprite is given later to an image that starts without a key.
Image& AddImage(Parent parent, std::string name, Spot spot, std::string_view key = {}, Color tint = Colors::WHITE);
// A plain rectangle of colour.
Image& AddTint(Parent parent, std::string name, Spot spot, Color color);

// The wells are sunken areas, on a dark panel and on a light one; the pill is for counters and strips.
enum class Panel { Dark, Light, Well, LightWell, Pill };
Image& AddPanel(Parent parent, std::string name, Spot spot, Panel kind = Panel::Dark);

// A plain frame is white, and takes a tint.
enum class CardFrame { Plain, Gold, Locked };
Image& AddCardFrame(Parent parent, std::string name, Spot spot, CardFrame kind = CardFrame::Plain,
                    Color tint = Colors::WHITE);

// A red badge that throbs. By default it sits on the parent's upper right corner.
enum class Badge { Upgrade, Alert };
SceneObject& AddBadge(Parent parent, Badge kind = Badge::Upgrade, Spot spot = AtTopRight({-16, -16}));

// A wheel of light that turns slowly, for behind a prize or a title.
Image& AddRays(Parent parent, Spot spot, Color tint = Colors::WHITE.WithAlpha(0.35F));
// Stars that twinkle out of step, at those points from the parent's centre.
LayoutRect& AddSparkles(Parent parent, const std::vector<Vector2>& points);

// An empty clip that the object plays round and round.
Clip& LoopOf(Parent part);
// Has the object float up and down by that much from where it stands.
void MakeBob(Parent part, float height, float period);
// Has the object swell to that scale and back.
void MakeThrob(Parent part, float scale, float period);

} // namespace Games::Scripts::App::Kit
