/*
 * Places a cloud and loops it across the canvas at its given speed.
 */
#include "app/home/Sky.h"

#include "app/kit/Pictures.h"
#include "engine/animation/Clip.h"

namespace Games::Scripts::App {

using namespace Kit;

Image& AddCloud(Parent sky, const Cloud& cloud, Vector2 anchor)
{
    // The picture moves within a lane, which stays anchored when the parent is resized.
    const LayoutRect& lane = AddBox(sky, "Cloud", At(anchor, {0, cloud.start.y}));
    const Vector2 size = NativeSize(MenuSprite(cloud.key)) * cloud.scale;
    Image& picture = AddImage(lane, "Picture", AtCenter({cloud.start.x, 0}, size), cloud.key);

    const float edge = (CanvasSize().x + size.x) / 2;
    const float leaves = (edge - cloud.start.x) / cloud.speed;
    const float period = 2 * edge / cloud.speed;
    // Two keys at one time make the jump from right to left, out of sight. With edge 700, start
    // 100 and speed 10, it leaves at 60 seconds and is back at 100 after 140.
    LoopOf(picture).PositionX(picture.Object(),
                              {{0, cloud.start.x}, {leaves, edge}, {leaves, -edge}, {period, cloud.start.x}});
    return picture;
}

} // namespace Games::Scripts::App
