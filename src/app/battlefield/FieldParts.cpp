/*
 * Makes the named children from which field objects are put together; `AddPicture` goes through
 * `AddPoint`, so both place a child relative to its parent.
 */
#include "app/battlefield/FieldParts.h"

namespace Games::Scripts::App {

SceneObject& AddPoint(SceneObject& parent, std::string name, Vector2 position)
{
    SceneObject& point = parent.AddChild(std::move(name));
    // Depth stays 0, since sprites are layered by their sorting order.
    point.SetLocalPosition({position, 0});
    return point;
}

SpriteRenderer& AddPicture(SceneObject& parent, std::string_view spriteKey, int order, Vector2 position)
{
    return AddPoint(parent, std::string(spriteKey), position).Add<SpriteRenderer>(Sprite(spriteKey), order);
}

std::vector<Sprite> SmokeSprites()
{
    return {Sprite("field/smoke-1"), Sprite("field/smoke-2"), Sprite("field/smoke-3")};
}

} // namespace Games::Scripts::App
