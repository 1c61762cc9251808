#include "app/rewards/PickupTemplates.h"

#include "app/kit/Kit.h"
#include "app/scenes/Stage.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/looks/SOSpriteGame.h"
#include "engine/render/MeshRenderer.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;

// In canvas units. The rarer a pickup is, the larger.
constexpr float TOKEN_WIDTH = 80;
constexpr float COIN_WIDTH = 92;
constexpr float BOTTLE_WIDTH = 104;
constexpr float GEM_WIDTH = 130;
constexpr float PIECE_WIDTH = 130;

// As shares of the width. Boxes pile far more cheaply than true shapes, and small ones let round things lie close.
constexpr Vector3 COIN_BOX{0.82F, 0.82F, 0.24F};
constexpr Vector3 GEM_BOX{0.8F, 0.7F, 0.6F};
constexpr Vector3 BOTTLE_BOX{0.62F, 0.92F, 0.58F};
constexpr Vector3 PIECE_BOX{0.9F, 1.15F, 0.16F};

// A piece is its picture several times over, darker towards the middle, which gives it an edge.
constexpr std::array PIECE_LAYERS{-0.5F, -0.17F, 0.17F, 0.5F};

// Gives the body, and an object of that width for the look: the root's own scale belongs to the handler.
SceneObject& AddBody(SceneObject& root, float width, Vector3 box)
{
    root.SetRenderLayer(LayerNamed(LayerName::UI_EFFECTS));
    auto& body = root.Add<PhysicsBody>();
    body.mass = 0.1F;
    body.bounciness = 0.25F;
    root.Add<Collider>(Box{box * width * CanvasUnit()});

    SceneObject& look = root.AddChild("Look");
    look.SetLocalScale(width * CanvasUnit());
    return look;
}

void BuildSolid(SceneObject& root, float width, Vector3 box, MeshRef mesh, MaterialRef material)
{
    AddBody(root, width, box).Add<MeshRenderer>(std::move(mesh), std::move(material));
    root.Add<UI::Currency3D>();
}

void BuildCurrency(SceneObject& root, CurrencyType type)
{
    switch (type) {
    case CurrencyType::Gold:
        BuildSolid(root, COIN_WIDTH, COIN_BOX, Meshes::Coin(),
                   Material::Create(Palette::GOLD.base, MenuSprite("icon-coin")));
        break;
    case CurrencyType::Gem:
        BuildSolid(root, GEM_WIDTH, GEM_BOX, Meshes::Gem(), Material::Create(Palette::PINK.base));
        break;
    case CurrencyType::SkillBottle:
        BuildSolid(root, BOTTLE_WIDTH, BOTTLE_BOX, Meshes::Bottle(), Material::Create());
        break;
    }
}

void BuildToken(SceneObject& root, int heroId)
{
    const HeroDice* hero = SOHeroDiceData::Instance()->FindHero(heroId);
    const Color color = hero != nullptr ? hero->diceColor : Colors::WHITE;
    BuildSolid(root, TOKEN_WIDTH, COIN_BOX, Meshes::Coin(),
               Material::Create(color, SOSpriteGame::Instance()->GetCurrencyIcon(heroId)));
}

void BuildPiece(SceneObject& root)
{
    SceneObject& look = AddBody(root, PIECE_WIDTH, PIECE_BOX);
    for (const float depth : PIECE_LAYERS) {
        SceneObject& layer = look.AddChild("Layer");
        layer.SetLocalPosition({0, 0, depth * PIECE_BOX.z});
        // Two of them would be lost in a heap of hundreds.
        auto& picture = layer.Add<SpriteRenderer>(Sprite(), 1);
        picture.size = Vector2(1, 1.31F);
        picture.color = std::abs(depth) < PIECE_LAYERS.back() ? Palette::SOFT_INK : Colors::WHITE;
    }
    root.Add<UI::HeroPeace3D>();
}

} // namespace

float CanvasUnit()
{
    return 2 * CAMERA_SIZE / CanvasSize().y;
}

Template<UI::Currency3D> RegisterCurrencyPickup(CurrencyType type)
{
    return ObjectTemplate::Register("pickup/currency-" + std::to_string(static_cast<int>(type)),
                                    [type](SceneObject& root) { BuildCurrency(root, type); });
}

Template<UI::Currency3D> RegisterTokenPickup(int heroId)
{
    return ObjectTemplate::Register("pickup/token-" + std::to_string(heroId),
                                    [heroId](SceneObject& root) { BuildToken(root, heroId); });
}

Template<UI::HeroPeace3D> RegisterPiecePickup()
{
    return ObjectTemplate::Register("pickup/piece", BuildPiece);
}

} // namespace Games::Scripts::App
