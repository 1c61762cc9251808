/*
 * Builds the status effects as templates: burn, poison and freeze, and stronger or longer variants
 * of them. Each builder adds the effect with its numbers to the root, then a mark whose picture
 * child carries all that is drawn. The variants run a plain builder first and then change a single
 * value, so a change to the plain one reaches them too. Sizes and places are meant for a body of
 * height 1, and whatever the effect is attached to has to bring the scale.
 */
#include "app/enemies/StatusTemplates.h"

#include "app/battlefield/FieldOrder.h"
#include "app/battlefield/FieldParts.h"
#include "battle/status/BurnStatus.h"
#include "battle/status/FreezeeStatus.h"
#include "battle/status/PoisonStatus.h"
#include "battle/status/StatusMark.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/effects/ParticleEffect.h"

namespace Games::Scripts::App {

using namespace Core::Battle;

namespace {

// Gives the object to draw under. All is drawn for a body one unit tall, about its middle.
SceneObject& AddMark(BaseStatusEffect& effect)
{
    auto& mark = effect.Object().Add<StatusMark>();
    mark.effect = effect;
    // The visuals hang under a child, apart from the object that carries the effect.
    mark.picture = effect.Object().AddChild("Picture");
    return *mark.picture;
}

// Stands just in front of the body's feet, and so behind whoever stands lower.
SceneObject& AddAtFeet(SceneObject& picture, std::string_view spriteKey, float x)
{
    // The feet of such a body are at -0.5, and of two things sorted by height the lower is in
    // front, so 0.02 below the feet is enough.
    SpriteRenderer& part = AddPicture(picture, spriteKey, FieldOrder::ENEMIES, {x, -0.52F});
    part.sortsByY = true;
    return part.Object();
}

Clip& AddOnlyState(SceneObject& object, Playback playback)
{
    auto& machine = object.Add<AnimationStateMachine>();
    // Must be the name of the state added next, so that the animation starts without being asked
    // for.
    machine.defaultState = "Show";
    return machine.AddState("Show", playback);
}

// Quick and hot, where poison is slow and lasting.
void BuildBurn(SceneObject& root)
{
    auto& burn = root.Add<BurnStatus>();
    burn.duration = 3;
    // Three seconds hold four intervals of 0.75.
    burn.tickInterval = 0.75F;
    burn.damagePerTick = 6;

    SceneObject& picture = AddMark(burn);
    Clip& flicker = AddOnlyState(picture, Playback::Loop);
    constexpr float PERIOD = 0.36F;
    const Vector2 tall{0.8F, 1.05F};
    const Vector2 low{0.9F, 0.75F};
    // The two flames swing in opposite phase: this one starts tall while the other, at three
    // quarters of the size, starts low, so one rises as the other sinks.
    flicker.Stretch(AddAtFeet(picture, "field/status-flame", 0.3F), Keyframes<Vector2>::Swing(tall, low, PERIOD));
    flicker.Stretch(AddAtFeet(picture, "field/status-flame", -0.32F),
                    Keyframes<Vector2>::Swing(low * 0.75F, tall * 0.75F, PERIOD));
    // Six embers a second that live about half a second make some three in the air at once. They
    // rise within 10 degrees of straight up.
    picture.Add<ParticleEffect>(ParticleSettings{.sprites = {Sprite("field/ember")},
                                                 .sortingOrder = FieldOrder::STATUS_MARKS,
                                                 .rate = 6,
                                                 .duration = 1,
                                                 .loops = true,
                                                 .shape = EmitterShape::Box({0.7F, 0.4F}),
                                                 .lifetime = {0.4F, 0.6F},
                                                 .direction = {80, 100},
                                                 .speed = {0.9F, 1.4F},
                                                 .size = {0.12F, 0.2F}});
}

void BuildPoison(SceneObject& root)
{
    auto& poison = root.Add<PoisonStatus>();
    poison.duration = 6;
    poison.damagePerTick = 6;

    // The burst of one shows a first bubble at once, where the rate alone would take a third of a
    // second. Bubbles swell to full size in the first 30% of their life and fade in the last 15%.
    // They move along with the enemy, so the cloud is not left behind.
    AddMark(poison).Add<ParticleEffect>(ParticleSettings{.sprites = {Sprite("field/status-poison")},
                                                         .sortingOrder = FieldOrder::STATUS_MARKS,
                                                         .burst = 1,
                                                         .rate = 3,
                                                         .duration = 1,
                                                         .loops = true,
                                                         .shape = EmitterShape::Box({0.8F, 0.4F}),
                                                         .lifetime = {0.7F, 0.95F},
                                                         .direction = {80, 100},
                                                         .speed = {0.5F, 0.8F},
                                                         .size = {0.2F, 0.34F},
                                                         .sizeOverLife = {{0, 0.3F}, {0.3F, 1, Ease::OutBack}},
                                                         .alphaOverLife = {{0.85F, 1}, {1, 0}},
                                                         .movesWithObject = true});
}

void BuildFreeze(SceneObject& root)
{
    SceneObject& picture = AddMark(root.Add<FreezeeStatus>());
    SceneObject& ice = AddAtFeet(picture, "field/status-ice", 0);
    // Played once, so the ice shoots up from a fifth of its height in 0.18 seconds and then stays.
    AddOnlyState(picture, Playback::Once).Stretch(ice, {{0, {0.8F, 0.2F}}, {0.18F, {1, 1}, Ease::OutBack}});
}

// The length is a template argument, so that each one gives a plain function with the signature
// that Register is given elsewhere. It takes whole seconds only.
template <int SECONDS>
void BuildLongFreeze(SceneObject& root)
{
    BuildFreeze(root);
    // Comes after BuildFreeze, which adds the status that is looked up here.
    root.Get<FreezeeStatus>().freezingTime = SECONDS;
}

// For a hero who joins when the enemies have outgrown the plain burn and poison.
template <void (*Build)(SceneObject&)>
void BuildStronger(SceneObject& root)
{
    constexpr float STRENGTH = 5;
    Build(root);
    // Scales what the plain builder has set, and so must follow it: 6 a tick becomes 30. The
    // lookup goes by the base class and finds burn and poison alike, so only a builder that adds
    // such a status can be used.
    root.Get<DamageOverTimeStatus>().damagePerTick *= STRENGTH;
}

} // namespace

void RegisterStatusTemplates()
{
    ObjectTemplate::Register("status/burn", BuildBurn);
    ObjectTemplate::Register("status/fierce-burn", BuildStronger<BuildBurn>);
    ObjectTemplate::Register("status/poison", BuildPoison);
    ObjectTemplate::Register("status/strong-poison", BuildStronger<BuildPoison>);
    ObjectTemplate::Register("status/freeze", BuildFreeze);
    ObjectTemplate::Register("status/deep-freeze", BuildLongFreeze<3>);
    ObjectTemplate::Register("status/long-freeze", BuildLongFreeze<6>);
}

} // namespace Games::Scripts::App
