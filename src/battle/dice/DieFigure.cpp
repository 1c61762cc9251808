#include "battle/dice/DieFigure.h"

#include "battle/dice/SideData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

namespace Games::Scripts::Core::Battle {
namespace {

// How squarely a face must be turned to the camera, from 0 to 1, for its print to begin to show and to be whole.
constexpr float FIRST_READABLE = 0.4F;
constexpr float FULLY_READABLE = 0.55F;

} // namespace

void DieFigure::LateUpdate()
{
    const Quaternion turn = tilt * Object().Parent()->Rotation();
    Object().SetRotation(turn);

    for (const Face& face : faces) {
        const SideData& side = *face.side;
        const float facing = (turn * side.Object().LocalRotation() * Vector3(0, 0, 1)).z;
        const float readable = Clamp01((facing - FIRST_READABLE) / (FULLY_READABLE - FIRST_READABLE));
        side.sideSprites->color.a = readable;
        side.countTxt->color.a = readable;
        face.plate->color.a = readable;
        face.pips->color.a = 1 - readable;
    }
}

} // namespace Games::Scripts::Core::Battle
