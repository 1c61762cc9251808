#include "app/rewards/PickupTemplates.h"

#include "app/kit/Kit.h"
#include "app/scenes/Stage.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/looks/SOSpriteGame.h"
#include "engine/render/MeshRenderer.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;

struct Shape {
    // In canvas units.
    float width;
    // As shares of the width. Boxes pile far more cheaply than true shapes, and small ones let round things lie close.
    Vector3 box;
    // The rarer a pickup is, the later it is drawn: it would otherwise be lost under hundreds of tokens.
    int sortingOrder;
};

constexpr Shape TOKEN{80, {0.82F, 0.82F, 0.15F}, 0};
constexpr Shape BOTTLE{104, {0.62F, 0.92F, 0.58F}, 0};
constexpr Shape COIN{96, TOKEN.box, 1};
constexpr Shape PIECE{130, {0.9F, 1.15F, 0.16F}, 2};
constexpr Shape GEM{130, {0.8F, 0.7F, 0.6F}, 3};

// A piece is its picture several times over, darker towards the middle, which gives it an edge.
constexpr std::array PIECE_LAYERS{-0.5F, -0.17F, 0.17F, 0.5F};

// Gives the body, and an object of that width for the look: the root's own scale belongs to the handler.
SceneObject& AddBody(SceneObject& root, const Shape& shape)
{
    root.SetRenderLayer(LayerNamed(LayerName::UI_EFFECTS));
    auto& body = root.Add<PhysicsBody>();
    body.mass = 0.1F;
    body.bounciness = 0.25F;
    root.Add<Collider>(Box{shape.box * shape.width * CanvasUnit()});

    SceneObject& look = root.AddChild("Look");
    look.SetLocalScale(shape.width * CanvasUnit());
    return look;
}

void BuildSolid(SceneObject& root, const Shape& shape, MeshRef mesh, MaterialRef material)
{
    AddBody(root, shape).Add<MeshRenderer>(std::move(mesh), std::move(material)).sortingOrder = shape.sortingOrder;
    root.Add<UI::Currency3D>();
}

void BuildCurrency(SceneObject& root, CurrencyType type)
{
    switch (type) {
    case CurrencyType::Gold:
        BuildSolid(root, COIN, Meshes::Coin(), Material::Create(Palette::GOLD.base, MenuSprite("icon-coin")));
        break;
    case CurrencyType::Gem: BuildSolid(root, GEM, Meshes::Gem(), Material::Create(Palette::PINK.base)); break;
    case CurrencyType::SkillBottle: BuildSolid(root, BOTTLE, Meshes::Bottle(), Material::Create()); break;
    }
}

void BuildToken(SceneObject& root, int heroId)
{
    const HeroDice* hero = SOHeroDiceData::Instance()->FindHero(heroId);
    const Color color = hero != nullptr ? hero->diceColor : Colors::WHITE;
    BuildSolid(root, TOKEN, Meshes::Coin(), Material::Create(color, SOSpriteGame::Instance()->GetCurrencyIcon(heroId)));
}

void BuildPiece(SceneObject& root)
{
    SceneObject& look = AddBody(root, PIECE);
    for (const float depth : PIECE_LAYERS) {
        SceneObject& layer = look.AddChild("Layer");
        layer.SetLocalPosition({0, 0, depth * PIECE.box.z});
        auto& picture = layer.Add<SpriteRenderer>(Sprite(), PIECE.sortingOrder);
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
