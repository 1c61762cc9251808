#include "app/battlefield/Battlefield.h"

#include "app/battlefield/CastleTemplates.h"
#include "app/battlefield/FieldEffects.h"
#include "app/battlefield/FieldOrder.h"
#include "app/enemies/EnemyTemplates.h"
#include "app/enemies/StatusTemplates.h"
#include "app/kit/Palette.h"
#include "app/scenes/Stage.h"
#include "battle/camera/CameraController.h"
#include "battle/control/BattleController.h"
#include "battle/control/BattleSetup.h"
#include "battle/control/GameController.h"
#include "battle/spawning/SpawnCharacterInBattle.h"
#include "battle/spawning/SpawnTextInBattle.h"
#include "battle/spawning/SpawnVfxBaseInBattle.h"
#include "battle/states/CharacterMovementUpdater.h"
#include "battle/states/FsmUpdateManagerJob.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/navigation/WalkableField.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Games::Scripts::App {

using namespace Core::Battle;

namespace {

// The fight's view on a 3:4 screen.
constexpr Vector3 GROUND_SIZE{18, 24, 1};
// Even the ends of the arcs lie beyond the top and the bottom of that view.
constexpr float SPAWN_RADIUS = 15;
// Enemies keep to the road. So they stay in view on the narrowest screen and out of the scenery, and wherever one
// stops, the hero at the far end of the castle still reaches it. Those that appear beside it step on to it unseen.
constexpr Rect ROAD{{-4, -32}, {4, 32}};
constexpr float UPGRADE_BACKDROP_OPACITY = 0.74F;

// The game switches the upgrade backdrop off at a stroke. This sits on the switch, and lets the shade itself fade.
class LiftingShade final : public Component {
public:
    Handle<MeshRenderer> sheet;

private:
    static constexpr float LIFT_TIME = 0.25F;

    void WhenEnabled() override
    {
        _lift.Kill();
        SetOpacity(*sheet, UPGRADE_BACKDROP_OPACITY);
    }

    void WhenDisabled() override
    {
        if (sheet) {
            const auto fade = [shade = sheet](float opacity) { SetOpacity(*shade, opacity); };
            _lift = Tweens::FromTo(*sheet, UPGRADE_BACKDROP_OPACITY, 0.0F, LIFT_TIME, fade).Unscaled();
        }
    }

    static void SetOpacity(MeshRenderer& shade, float opacity)
    {
        shade.SharedMaterial()->color.a = opacity;
        shade.SetEnabled(opacity > 0);
    }

    Tween _lift;
};

// The ground's mirror image on either side of it. It is there for wider screens, and costs the others nothing.
MeshRef GroundFlanks()
{
    auto flanks = std::make_shared<Mesh>();
    for (const float side : {-1.0F, 1.0F}) {
        flanks->panels.push_back(Affine::Compose({side, 0, 0}, {}, {-1, 1, 1}));
    }
    return flanks;
}

MeshRenderer& AddSheet(SceneObject& object, MeshRef mesh, MaterialRef material, int order)
{
    object.SetLocalScale(GROUND_SIZE);
    auto& sheet = object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    sheet.sortingOrder = order;
    return sheet;
}

void AddScenery(GameController& game, SceneObject& field)
{
    // Until a battle brings its theme.
    const MaterialRef bare = Material::Create(Kit::Palette::NIGHT.shade);
    game.themeBG = AddSheet(field.AddChild("Ground"), Meshes::Quad(), bare, FieldOrder::GROUND);
    game.bigThemeBG = AddSheet(field.AddChild("Outskirts"), GroundFlanks(), bare, FieldOrder::GROUND - 1);

    MeshRenderer& shade = AddSheet(field.AddChild("Shade"), Meshes::Quad(), Material::Create(Kit::Palette::DIMMER),
                                   FieldOrder::UPGRADE_BACKDROP);
    shade.Object().SetLocalScale(GROUND_SIZE * Vector3(3, 1, 1));
    shade.SetEnabled(false);

    SceneObject& backdrop = field.AddChild("UpgradeBackdrop");
    backdrop.SetActive(false);
    backdrop.Add<LiftingShade>().sheet = shade;
    game.upgradeBG = backdrop;
}

void AddHolders(BattleSetup& setup, SceneObject& field)
{
    setup.holderPlayer = field.AddChild("HolderPlayer");
    setup.holderEnemy = field.AddChild("HolderEnemy");
    setup.holderProjectile = field.AddChild("HolderProjectile");
    setup.holderVfx = field.AddChild("HolderVfx");
    setup.posCenterBattle = field.AddChild("Center");
}

void AddCameraController(const Stage& stage)
{
    auto& cameras = stage.AddManager<CameraController>();
    cameras._cameraGame = stage.cameraGame;
    cameras._cameraOverlay3D = stage.cameraOverlay3D;
    cameras._cameraUI = stage.cameraUI;
    cameras._cameraUIVFX = stage.cameraUIVFX;

    // Enemies come from both sides, so the castle stays in the middle at either zoom.
    cameras.posWaitBattle = cameras.Object().AddChild("PosWaitBattle");
    cameras.posBattle = cameras.Object().AddChild("PosBattle");
    cameras.posWaitBattle->SetPosition(stage.cameraGame.Object().Position());
    cameras.posBattle->SetPosition(stage.cameraGame.Object().Position());
}

void AddBattleController(const Stage& stage, SceneObject& field)
{
    auto& battle = stage.AddManager<BattleController>();
    battle.reviveEffect = AddReviveEffect(field);
    battle.spawnObjInBattle = stage.AddManager<SpawnCharacterInBattle>();
    battle.spawnObjInBattle->radiusSpawnEnemy = SPAWN_RADIUS;
    battle.fsmUpdateManagerJob = stage.AddManager<FsmUpdateManagerJob>();
    battle.fsmUpdateManagerJob->Object().SetActive(false);
    stage.AddManager<CharacterMovementUpdater>();
}

} // namespace

void RegisterBattlefieldTemplates()
{
    RegisterCastleTemplates();
    RegisterEnemyTemplates();
    RegisterStatusTemplates();
    RegisterFieldEffects();
}

void AddBattlefield(const Stage& stage)
{
    SceneObject& field = stage.scene.AddObject("Battlefield");
    field.Add<WalkableField>(CASTLE_BORDER).bounds = ROAD;

    AddScenery(stage.AddManager<GameController>(), field);
    AddHolders(stage.AddManager<BattleSetup>(), field);
    AddBattleController(stage, field);
    AddCameraController(stage);

    auto& effects = stage.AddManager<SpawnVfxBaseInBattle>();
    effects.smokeVfx = ObjectTemplate(FieldEffectKey::SMOKE);
    effects.dieVfx = ObjectTemplate(FieldEffectKey::DEATH);
    stage.AddManager<SpawnTextInBattle>().damageNormal = ObjectTemplate(FieldEffectKey::DAMAGE_NUMBER);
}

} // namespace Games::Scripts::App
