/*
 * Turns a table of enemy kinds into object templates, one for each row. BuildEnemy puts the
 * collider, the navigation, the figure, the health bar and the states on one root and wires them
 * into EnemyUnit. Nearly all sizes are derived from the body height of the kind, and whether it
 * has a shot decides between melee and ranged. Health and damage are not set here.
 */
#include "app/enemies/EnemyTemplates.h"

#include "app/battlefield/FieldOrder.h"
#include "app/battlefield/FieldParts.h"
#include "app/enemies/EnemyFigure.h"
#include "app/kit/Palette.h"
#include "battle/characters/EnemyUnit.h"
#include "battle/characters/HealthBar.h"
#include "battle/states/BaseCharacterStateMachine.h"
#include "battle/states/BaseDieState.h"
#include "battle/states/BaseIdleState.h"
#include "battle/states/BaseMoveState.h"
#include "battle/states/EnemyRangeAttackState.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"

#include <array>

namespace Games::Scripts::App {

using namespace Core::Battle;

namespace {

// More than any weapon's knock-back.
constexpr float ARMOURED = 100;
// Only the heavy weapons move it.
constexpr float STURDY = 0.5F;

// A boss is hit without a pause, and a strong flash would leave nothing of it but a pale shape.
constexpr float FLASH_STRENGTH = 0.7F;
constexpr float BOSS_FLASH_STRENGTH = 0.3F;

// In threes of a normal enemy, an elite and a boss. Values left out fall back to no resistance and
// no shot, and a kind without a shot is melee. The array has a fixed size, so a new row needs a
// new count.
constexpr std::array<EnemyKind, 9> KINDS{{
    {"slime", EnemyType::Normal, Gait::Hop},
    {"goblin", EnemyType::Elite, Gait::Scurry},
    {"ogre", EnemyType::Boss, Gait::Stomp, ARMOURED},
    {"scarab", EnemyType::Normal, Gait::Scurry},
    {"cactus", EnemyType::Elite, Gait::Walk, 0, "shot/needle", {-0.4F, 0.65F}},
    {"golem", EnemyType::Boss, Gait::Stomp, ARMOURED},
    {"shroom", EnemyType::Normal, Gait::Walk},
    {"boneknight", EnemyType::Elite, Gait::Walk, ARMOURED},
    {"lich", EnemyType::Boss, Gait::Hover, STURDY, "shot/hex", {-1.9F, 1.9F}},
}};

HealthBar& AddHealthBar(SceneObject& root, const EnemyKind& kind)
{
    const bool isBoss = kind.type == EnemyType::Boss;
    // The width grows with the body, 0.8 for a normal enemy and 0.92 for an elite, but a boss gets
    // a bar of its own proportions.
    const Vector2 size = isBoss ? Vector2(1.9F, 0.28F) : Vector2(0.5F + 0.3F * kind.BodyHeight(), 0.2F);
    SceneObject& object = AddPoint(root, "HealthBar", {0, kind.BodyHeight() / 2 + (isBoss ? 0.65F : 0.42F)});
    AddPicture(object, "field/health-back", FieldOrder::HEALTH_BARS).size = size;

    const auto addFill = [&](Color color, int order) -> SpriteRenderer& {
        SpriteRenderer& fill = AddPicture(object, "field/health-fill", order);
        // Leaves a rim of 0.05 on each side: 0.7 by 0.1 within a back of 0.8 by 0.2.
        fill.size = size - 0.1F;
        fill.color = color;
        return fill;
    };
    auto& bar = object.Add<HealthBar>();
    // One step behind the red fill, so the pale one shows only where it is the longer of the two.
    bar.fillTransitionRenderer = addFill(Kit::Palette::CREAM.base, FieldOrder::HEALTH_BARS + 1);
    bar.fillRenderer = addFill(Kit::Palette::RED.base, FieldOrder::HEALTH_BARS + 2);
    return bar;
}

BaseAttackState& AddAttackState(SceneObject& root, const EnemyKind& kind)
{
    if (!kind.IsRanged()) {
        return root.Add<EnemyMeleeAttackState>();
    }
    auto& attack = root.Add<EnemyRangeAttackState>();
    attack.projectile = ObjectTemplate(kind.shot);
    // The muzzle is given from between the feet, but the root is the middle of the body, so half
    // the height is taken off. For the cactus 0.65 - 0.7 puts it at -0.05, for the lich 1.9 - 1.2
    // at 0.7.
    attack.posInitShot = AddPoint(root, "Muzzle", kind.muzzle - Vector2(0, kind.BodyHeight() / 2));
    return attack;
}

// Each of the first three states lists the other two as those it can change to. The machine comes
// last, as it is given all four.
BaseCharacterStateMachine& AddStates(SceneObject& root, const EnemyKind& kind)
{
    using enum IState::StateID;

    auto& idle = root.Add<BaseIdleState>();
    idle.canEnterToStates = {Move, Attack};

    auto& move = root.Add<BaseMoveState>();
    move.canEnterToStates = {Idle, Attack};

    BaseAttackState& attack = AddAttackState(root, kind);
    attack.canEnterToStates = {Idle, Move};

    auto& machine = root.Add<BaseCharacterStateMachine>();
    machine.heroStates = {idle, move, attack, root.Add<BaseDieState>()};
    return machine;
}

void BuildEnemy(SceneObject& root, const EnemyKind& kind)
{
    const float height = kind.BodyHeight();
    root.SetTag(std::string(EnemyUnit::TAG));
    // The radius stays a little under half the height: 0.48 for a body of 1, and about 1.01 for a
    // boss of 2.4.
    root.Add<Collider>(Sphere{0.1F + 0.38F * height}).isTrigger = true;
    root.Add<Locomotion>();

    auto& enemy = root.Add<EnemyUnit>();
    enemy.enemyType = kind.type;
    enemy.characterAttackType = kind.IsRanged() ? CharacterAttackType::Range : CharacterAttackType::Melee;
    enemy.knockBackResistance = kind.knockBackResistance;
    enemy.agentCircle = root.Add<AgentCircle>();
    enemy.agent = root.Add<NavigationAgent>();
    // Keeps bigger bodies further apart: 0.9 for a normal enemy, 1.88 for a boss.
    enemy.agent->separation = 0.2F + 0.7F * height;

    const EnemyFigure figure = AddEnemyFigure(root, kind);
    enemy.animator = figure.animator;
    enemy.spriteRenderer = figure.picture;
    // Only the strength is replaced; the colour of the flash stays as EnemyUnit has it.
    enemy.flashOverlayColor.a = kind.type == EnemyType::Boss ? BOSS_FLASH_STRENGTH : FLASH_STRENGTH;
    enemy.healthBar = AddHealthBar(root, kind);
    enemy.fsm = AddStates(root, kind);

    enemy.posByBullets = AddPoint(root, "PosByBullets");
    enemy.posByHits = AddPoint(root, "PosByHits");
    // Status effects take this scale, and so fit the body.
    enemy.posByHits->SetLocalScale(height);
}

} // namespace

void RegisterEnemyTemplates()
{
    for (const EnemyKind& kind : KINDS) {
        // The builder keeps a reference to the table's row. That holds because KINDS lives as long
        // as the program; a copy local to the loop would be gone by the time an enemy is built.
        ObjectTemplate::Register(std::string("enemy/").append(kind.name),
                                 [&kind](SceneObject& root) { BuildEnemy(root, kind); });
    }
}

} // namespace Games::Scripts::App
