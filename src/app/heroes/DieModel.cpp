/*
 * Builds a die in the scene from a rounded box and flat prints laid on its faces. The die object
 * carries the Dice component and the sorting group, a figure below it holds the body and the
 * faces, and the sparkles stand beside the figure. AddDie makes the faces in the order of the
 * resting poses in Dice, and gives each one's SideData to both Dice and DieFigure. Icons and
 * counts start out empty, while the pips are fixed for each face.
 */
#include "app/heroes/DieModel.h"

#include "app/heroes/UpgradeEffect.h"
#include "battle/dice/Dice.h"
#include "battle/dice/DieFigure.h"
#include "battle/dice/SideData.h"
#include "engine/canvas/Anchor.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

namespace Games::Scripts::App {

using namespace Core::Battle;

namespace {

constexpr float DIE_SIZE = 1.2F;
// The camera already shows the lower side. This takes a little of that back, and adds the right one.
constexpr Vector3 TILT{-3, 13, 0};

// From the middle of a face.
constexpr Vector2 ICON_CENTER{-0.08F, 0.11F};
constexpr float ICON_SIZE = 0.8F;
// Half a face is 0.6, so this lies 0.1 from the right edge and 0.04 from the lower one.
constexpr Vector2 COUNT_CORNER{0.5F, -0.56F};
constexpr float COUNT_SIZE = 0.52F;
constexpr float PIPS_SIZE = 0.7F;
constexpr float PLATE_SIZE = 0.96F;

// Within the die.
enum Order { BURST = -1, BODY, PLATE, ICON, COUNT };

SceneObject& AddPrint(SceneObject& face, const char* name, Vector2 position)
{
    SceneObject& print = face.AddChild(name);
    // Half the die's size towards the viewer puts the print on the surface of the box.
    print.SetLocalPosition({position, -DIE_SIZE / 2});
    return print;
}

SpriteRenderer& AddDecal(SceneObject& print, Sprite sprite, float size, Order order)
{
    auto& decal = print.Add<SpriteRenderer>(sprite, order);
    decal.size = Vector2(size);
    // Seen from the front only. Prints are layered by order, so those on the far side would
    // otherwise show through the body.
    decal.isOneSided = true;
    return decal;
}

// The face is turned by the opposite of its resting pose, so in that pose it stands upright before the camera.
DieFigure::Face AddFace(SceneObject& die, int number, Vector3 restPose)
{
    SceneObject& face = die.AddChild("Face");
    face.SetLocalRotation(Quaternion::Euler(restPose).Inverse());
    auto& side = face.Add<SideData>();

    side.sideSprites = AddDecal(AddPrint(face, "Icon", ICON_CENTER), {}, ICON_SIZE, ICON);
    side.countTxt = AddPrint(face, "Count", COUNT_CORNER).Add<TextRenderer>("", COUNT_SIZE, COUNT);
    // The text ends at the corner, so a longer number grows to the left and stays on the face.
    side.countTxt->style.alignment = Anchor::BOTTOM_RIGHT;
    side.countTxt->isOneSided = true;

    const Sprite pips("field/pips-" + std::to_string(number));
    return {.side = side,
            .plate = AddDecal(AddPrint(face, "Plate", {}), Sprite("field/die-plate"), PLATE_SIZE, PLATE),
            .pips = AddDecal(AddPrint(face, "Pips", {}), pips, PIPS_SIZE, PLATE)};
}

ParticleEffect& AddSparkles(SceneObject& die)
{
    SceneObject& burst = die.AddChild("Sparkles");
    ParticleEffect& effect = AddUpgradeBurst(burst, BURST);
    // A burst can consist of several effects, and each one would go off by itself as soon as the
    // die appears. They are held back here, to be played through the returned effect.
    for (ParticleEffect* part : burst.FindAllInChildren<ParticleEffect>(Search::IncludeInactive)) {
        part->playsWhenEnabled = false;
    }
    return effect;
}

} // namespace

Dice& AddDie(SceneObject& slot, Vector2 position, int sortingOrder)
{
    SceneObject& die = slot.AddChild("Die");
    die.SetLocalPosition({position, Dice::REST_DEPTH});
    // Groups the die's parts, so that the values of Order count only within it and this one number
    // places the whole die among others.
    die.Add<SortingGroup>().sortingOrder = sortingOrder;

    auto& dice = die.Add<Dice>();
    dice.jumpPower = 3;
    dice.jumpDuration = 0.6F;
    dice.jumpEase = Ease::OutCubic;
    dice.dropEase = Ease::InQuad;

    auto& figure = die.AddChild("Figure").Add<DieFigure>();
    figure.tilt = Quaternion::Euler(TILT);

    SceneObject& body = figure.Object().AddChild("Body");
    // Only the body is scaled. The faces are its siblings, so their sizes and offsets stay in
    // plain units.
    body.SetLocalScale(DIE_SIZE);
    dice.mesh = body.Add<MeshRenderer>(Meshes::RoundedBox(), Material::Create());
    dice.mesh->sortingOrder = BODY;
    dice.mesh->outlineWidth = 0.07F;

    // One index links the three lists: face 0 takes the first resting pose, shows the pips of 1
    // and fills the first SideData. Adding the faces in another order would pair a pose with the
    // wrong side.
    for (std::size_t i = 0; i < dice.sideDatas.size(); ++i) {
        figure.faces.push_back(AddFace(figure.Object(), static_cast<int>(i) + 1, dice.sideRots[i]));
        dice.sideDatas[i] = figure.faces.back().side;
    }
    // Under the die and not under the figure, so that the sparkles do not turn with it.
    dice.sparkles = AddSparkles(die);
    return dice;
}

} // namespace Games::Scripts::App
