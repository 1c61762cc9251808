#include "app/rewards/PickupHeap.h"

#include "app/home/PageBar.h"
#include "app/rewards/PickupTemplates.h"
#include "data/looks/SOSpriteGame.h"
#include "data/signals/GameSignal.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "screens/pickups/ResultHandler.h"

#include <cmath>

namespace Games::Scripts::App {
namespace {

constexpr float DEPTH_SHEAR = 0.35F;
constexpr Vector3 GRAVITY{0, 0, 30};
constexpr float SPAWN_HEIGHT = 2.6F;

constexpr int WALL_COUNT = 12;
// Thick enough for nothing to pass through, and far higher than anything is thrown.
constexpr float THICKNESS = 4;
constexpr float WALL_HEIGHT = 30;

Vector2 RimPoint(int index)
{
    const float angle = 2 * PI * (static_cast<float>(index) + 0.5F) / WALL_COUNT;
    return Vector2(std::cos(angle), std::sin(angle)) * HEAP_SIZE * CanvasUnit() / 2.0F;
}

void AddWall(SceneObject& pit, Vector2 from, Vector2 to)
{
    const Vector2 along = to - from;
    SceneObject& wall = pit.AddChild("Wall");
    wall.SetLocalPosition({(from + to) / 2.0F, 0});
    wall.SetLocalRotation(Quaternion::AboutZ(Degrees(std::atan2(along.y, along.x))));
    // Longer than its side, so that the walls leave no wedge between them.
    wall.Add<Collider>(Box{{Length(along) + THICKNESS, THICKNESS, WALL_HEIGHT}},
                       Vector3(0, -THICKNESS / 2, THICKNESS - WALL_HEIGHT / 2));
}

// It stands only between battles, since a shot's search for its victims meets every collider there is.
void AddPit(SceneObject& heap)
{
    SceneObject& pit = heap.AddChild("Pit");
    pit.AddChild("Floor").Add<Collider>(Box{{HEAP_SIZE * CanvasUnit() + THICKNESS, THICKNESS}},
                                        Vector3(0, 0, THICKNESS / 2));
    for (int i = 0; i < WALL_COUNT; ++i) {
        AddWall(pit, RimPoint(i), RimPoint(i + 1));
    }

    pit.SetActive(false);
    GameSignal::Battle::OnEndBattle.AddListener(&pit, [&pit] { pit.SetActive(true); });
    GameSignal::Battle::OnStartBattle.AddListener(&pit, [&pit] { pit.SetActive(false); });
}

// The wallet's currencies shrink, which is what brings their counters up to date. Tokens and pieces fly to the page on
// which they are spent.
void AddPickupKinds(UI::ResultHandler& handler, const Stage& stage)
{
    using enum CurrencyType;
    SceneObject& heroPage = PageButtonTarget(stage, UI::HomePage::Hero);

    handler.currencyMeshes = {
        {Gold, RegisterCurrencyPickup(Gold), {}, false},
        {Gem, RegisterCurrencyPickup(Gem), {}, false},
        {SkillBottle, RegisterCurrencyPickup(SkillBottle), {}, false},
    };
    if (const Handle<SOSpriteGame> sprites = SOSpriteGame::Instance()) {
        for (const HeroSprite& hero : sprites->heroSprites) {
            handler.heroCurrencyMeshes.push_back({hero.HeroID, RegisterTokenPickup(hero.HeroID), heroPage});
        }
    }
    handler.peacePrefab = RegisterPiecePickup();
    handler.peaceTargetFly = heroPage;
}

} // namespace

void AddPickupHeap(const Stage& stage)
{
    stage.cameraUIVFX.depthShear = DEPTH_SHEAR;
    Physics::SetGravity(GRAVITY);

    auto& handler = stage.AddManager<UI::ResultHandler>();
    SceneObject& heap = handler.Object();
    const Vector3 safeCenter = stage.cameraUIVFX.ScreenToGround(Screen::SafeArea().Center());
    heap.SetPosition(safeCenter + Vector3(HEAP_CENTER * CanvasUnit(), 0));
    AddPit(heap);

    handler.spawnPos = heap.AddChild("Spawn");
    handler.spawnPos->SetLocalPosition({0, 0, -SPAWN_HEIGHT});
    AddPickupKinds(handler, stage);

    // Wide enough a spray to cover the pit, and a stagger short enough for a doubled reward of five heroes.
    handler.lateralForceRatio = 1;
    handler.randomForceXY = 78 * CanvasUnit();
    handler.collectStaggerDelay = 0.003F;
}

} // namespace Games::Scripts::App
