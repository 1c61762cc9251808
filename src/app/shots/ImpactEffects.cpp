/*
 * Builds the burst of particles shown where a shot lands. `BuildImpact` chooses a recipe and
 * stacks several one-shot effects on the same root, each added by a helper that scales with the
 * radius it is given. The sorting orders fix the layers whatever the order of the calls: rings and
 * puffs lie lowest, flashes above them and scattered bits on top. The longest lifetime is 0.45
 * seconds, which keeps the whole within the half second that the header promises.
 */
#include "app/shots/ImpactEffects.h"

#include "app/battlefield/FieldOrder.h"
#include "app/battlefield/FieldParts.h"
#include "engine/effects/ParticleEffect.h"

namespace Games::Scripts::App {
namespace {

// The smoke of an explosion. The darker grey below is for the dust impact.
constexpr Color SMOKE_GREY = Color::Hex(0xD9D2E6);
constexpr Color GUNSMOKE = Color::Hex(0x9D97BA);

// A single particle that pops up and fades where it stands. The size is a diameter, hence twice
// the radius. With a radius of 0.5 and a lifetime of 0.18 it starts 0.45 wide, is 1 wide after
// 0.072 seconds and ends at 0.7. The random rotation keeps repeated hits from looking alike.
void AddFlash(SceneObject& root, std::string_view spriteKey, Color color, float radius, float lifetime)
{
    root.Add<ParticleEffect>(
        ParticleSettings{.sprites = {Sprite(spriteKey)},
                         .colors = {color},
                         .sortingOrder = FieldOrder::EFFECTS + 1,
                         .burst = 1,
                         .lifetime = lifetime,
                         .size = 2 * radius,
                         .rotation = {0, 360},
                         .sizeOverLife = {{0, 0.45F}, {0.4F, 1, Ease::OutCubic}, {1, 0.7F, Ease::InQuad}},
                         .alphaOverLife = {{0.55F, 1}, {1, 0}}});
}

// Runs out to the edge of the area that is damaged.
void AddShockRing(SceneObject& root, Color color, float radius)
{
    // The ring must end at exactly twice the radius, or it would misstate the area. For a radius
    // of 2 it grows from 1.4 to 4 units across in 0.24 seconds, slowing towards the edge.
    root.Add<ParticleEffect>(ParticleSettings{.sprites = {Sprite("field/ring")},
                                              .colors = {color},
                                              .sortingOrder = FieldOrder::EFFECTS,
                                              .burst = 1,
                                              .lifetime = 0.24F,
                                              .size = 2 * radius,
                                              .sizeOverLife = Curve::Ramp(0.35F, 1, Ease::OutCubic),
                                              .alphaOverLife = {{0.4F, 0.9F}, {1, 0}}});
}

// Throws `count` small pieces outwards, each with a size, speed and spin picked from a range.
// `reach` is roughly how far they get, not a hard limit.
void AddScatter(SceneObject& root, std::string_view spriteKey, std::vector<Color> colors, int count, float size,
                float reach)
{
    // A speed that decays at this rate covers speed / DRAG in the end, so multiplying by it turns
    // a distance into a starting speed. For a reach of 1 the speeds are 5.6 to 9.1, and the pieces
    // would come to rest 0.8 to 1.3 away, gravity aside. Even the shortest life, 0.25 seconds,
    // covers about four fifths of that.
    constexpr float DRAG = 7;
    root.Add<ParticleEffect>(ParticleSettings{.sprites = {Sprite(spriteKey)},
                                              .colors = std::move(colors),
                                              .sortingOrder = FieldOrder::EFFECTS + 2,
                                              .burst = count,
                                              .lifetime = {0.25F, 0.4F},
                                              .speed = {0.8F * reach * DRAG, 1.3F * reach * DRAG},
                                              .drag = DRAG,
                                              .gravity = {0, -5},
                                              .size = {0.7F * size, size},
                                              .spin = {-300, 300},
                                              .sizeOverLife = {{0.5F, 1}, {1, 0.2F}}});
}

// Start, speed and size all grow with the radius, so the cloud keeps its proportions. It begins at
// 0.3 of the radius and the drag lets it drift a third to a half of the radius further, to between
// 0.63 and 0.8. With half the width of a large puff added, the smoke just about fills the area.
void AddPuffs(SceneObject& root, Color color, float radius)
{
    root.Add<ParticleEffect>(ParticleSettings{.sprites = SmokeSprites(),
                                              .colors = {color},
                                              .sortingOrder = FieldOrder::EFFECTS,
                                              .burst = 5,
                                              .shape = EmitterShape::Ring(0.3F * radius),
                                              .lifetime = {0.32F, 0.45F},
                                              .speed = {2 * radius, 3 * radius},
                                              .drag = 6,
                                              .gravity = {0, 2},
                                              .size = {0.35F * radius, 0.5F * radius},
                                              .spin = {-70, 70},
                                              .sizeOverLife = {{0, 0.6F}, {0.35F, 1}, {1, 0.1F, Ease::InQuad}},
                                              .alphaOverLife = {{0.8F, 1}, {1, 0}}});
}

} // namespace

void BuildImpact(SceneObject& root, Impact impact, const Kit::Palette::Hue& hue, float radius)
{
    // Lifetimes of the flashes. Both are shorter than the longest scatter or smoke, so the flash
    // is gone before the last bits are.
    constexpr float QUICK = 0.18F;
    constexpr float SLOW = 0.28F;
    // Only the two impacts on a single enemy scatter in these colours. The area impacts leave
    // their pieces white.
    const std::vector<Color> bright{Colors::WHITE, hue.light, hue.base};

    // Every case has to add at least one effect, because the line after the switch takes one from
    // the root. A new impact needs a case here.
    switch (impact) {
    case Impact::Strike:
        // The flash is as wide as the radius allows, and the chips are thrown half as far again,
        // so they show outside it.
        AddFlash(root, "field/hit-spark", Colors::WHITE, radius, QUICK);
        AddScatter(root, "field/dot", bright, 4, 0.16F, 1.5F * radius);
        break;
    case Impact::Glint:
        AddFlash(root, "field/burst", hue.light, radius, QUICK);
        AddScatter(root, "field/sparkle", bright, 3, 0.4F, 1.3F * radius);
        break;
    case Impact::Explosion:
        AddShockRing(root, Kit::Palette::GOLD.light, radius);
        AddPuffs(root, SMOKE_GREY, radius);
        // The blast stops at three quarters of the radius, which leaves the edge to the ring.
        AddFlash(root, "field/blast", Colors::WHITE, 0.75F * radius, SLOW);
        AddScatter(root, "field/ember", {Colors::WHITE}, 5, 0.3F, radius);
        break;
    case Impact::Nova:
        AddShockRing(root, hue.light, radius);
        // Two bursts make one flash: a coloured one at 0.8 of the radius and a white core at 0.45.
        AddFlash(root, "field/burst", hue.base, 0.8F * radius, SLOW);
        AddFlash(root, "field/burst", Colors::WHITE, 0.45F * radius, SLOW);
        AddScatter(root, "field/star", {Colors::WHITE}, 7, 0.42F, radius);
        break;
    case Impact::Frost:
        AddShockRing(root, hue.base, radius);
        AddPuffs(root, hue.light, radius);
        AddFlash(root, "field/burst", hue.light, 0.7F * radius, QUICK);
        AddScatter(root, "field/snowflake", {Colors::WHITE}, 6, 0.38F, radius);
        break;
    case Impact::Dust:
        AddShockRing(root, Colors::WHITE, radius);
        AddPuffs(root, GUNSMOKE, radius);
        AddFlash(root, "field/hit-spark", Colors::WHITE, 0.7F * radius, SLOW);
        AddScatter(root, "field/debris", {Colors::WHITE}, 5, 0.28F, radius);
        break;
    }
    // This has to follow the switch, since the root carries no effect before it.
    root.Get<ParticleEffect>().deactivatesWhenDone = true;
}

} // namespace Games::Scripts::App
