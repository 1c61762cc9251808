#include "app/heroes/DieModel.h"

#include "app/heroes/UpgradeEffect.h"
#include "battle/dice/Dice.h"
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

// From the middle of a face.
constexpr Vector2 ICON_CENTER{-0.1F, 0.11F};
constexpr float ICON_SIZE = 0.84F;
constexpr Vector2 COUNT_CORNER{0.46F, -0.42F};
constexpr float COUNT_SIZE = 0.56F;

// Within the die.
enum Order { BURST = -1, BODY, ICON, COUNT };

SceneObject& AddPrint(SceneObject& face, const char* name, Vector2 position)
{
    SceneObject& print = face.AddChild(name);
    print.SetLocalPosition({position, -DIE_SIZE / 2});
    return print;
}

// The face is turned by the opposite of its resting pose, so in that pose it stands upright before the camera.
SideData& AddFace(SceneObject& die, Vector3 restPose)
{
    SceneObject& face = die.AddChild("Face");
    face.SetLocalRotation(Quaternion::Euler(restPose).Inverse());
    auto& side = face.Add<SideData>();

    side.sideSprites = AddPrint(face, "Icon", ICON_CENTER).Add<SpriteRenderer>(Sprite(), ICON);
    side.sideSprites->size = Vector2(ICON_SIZE);
    side.sideSprites->isOneSided = true;

    side.countTxt = AddPrint(face, "Count", COUNT_CORNER).Add<TextRenderer>("", COUNT_SIZE, COUNT);
    side.countTxt->style.alignment = Anchor::BOTTOM_RIGHT;
    side.countTxt->isOneSided = true;
    return side;
}

ParticleEffect& AddSparkles(SceneObject& die)
{
    SceneObject& burst = die.AddChild("Sparkles");
    ParticleEffect& effect = AddUpgradeBurst(burst, BURST);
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
    die.Add<SortingGroup>().sortingOrder = sortingOrder;

    auto& dice = die.Add<Dice>();
    dice.jumpPower = 3;
    dice.jumpDuration = 0.6F;
    dice.jumpEase = Ease::OutCubic;
    dice.dropEase = Ease::InQuad;

    SceneObject& body = die.AddChild("Body");
    body.SetLocalScale(DIE_SIZE);
    dice.mesh = body.Add<MeshRenderer>(Meshes::RoundedBox(), Material::Create());
    dice.mesh->sortingOrder = BODY;

    for (std::size_t i = 0; i < dice.sideDatas.size(); ++i) {
        dice.sideDatas[i] = AddFace(die, dice.sideRots[i]);
    }
    dice.sparkles = AddSparkles(die);
    return dice;
}

} // namespace Games::Scripts::App
