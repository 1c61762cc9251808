/*
 * Builds the opening screen under a single root object: a camera, a canvas, the art and the
 * `LoadingScene` that is handed the progress fill and the status label. The art is added from back
 * to front, since later children are drawn over earlier ones. The loader comes last, because it
 * refers to widgets that must exist by then.
 */
#include "app/scenes/StartScene.h"

#include "app/kit/Kit.h"
#include "app/scenes/Stage.h"
#include "foundation/loading/LoadingScene.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;

// It outlives its scene by a frame, and meanwhile lies over everything in the main scene.
constexpr const char* LAYER = "Loading";
// The main scene's cameras use depths 0 to 3, so this one is drawn after them while both scenes
// exist.
constexpr int CAMERA_DEPTH = 100;

void AddLogo(Parent parent)
{
    // Everything in the logo is placed from this box, so moving the box moves it all. The name, at
    // -350, ends up at 300 - 350 = -50, just below the middle of the safe area.
    const LayoutRect& logo = AddBox(parent, "Logo", AtCenter({0, 300}));
    AddRays(logo, Sized(1300, 1300), Palette::GOLD.light.WithAlpha(0.3F));
    AddImage(logo, "Glow", Sized(1000, 1000), "glow", Palette::VIOLET.light.WithAlpha(0.45F));
    MakeBob(AddImage(logo, "Emblem", AtCenter({0, 20}, {620, 620}), "logo-emblem"), 18, 2.4F);
    MakeBob(AddImage(logo, "Die", AtCenter({-390, 130}), "home-die-1"), 30, 1.9F);
    MakeBob(AddImage(logo, "Die", AtCenter({390, 200}), "home-die-2"), -30, 2.2F);
    AddSparkles(logo, {{-290, 340}, {250, 390}, {430, -40}, {-440, -90}, {-170, 440}});

    AddLabel(logo, "Name", AtCenter({0, -350}), "Pipkeep", Text::DISPLAY.Sized(200).In(Palette::GOLD.base));
}

// They stand on the plinth of the bar.
void AddHeroes(Parent bar)
{
    // The outer pair goes in first and the archer last, so that each hero overlaps the one further
    // out. The mage's left edge is at -315 and the gunslinger's right edge at -227.5, which leaves
    // 87.5 units covered.
    const LayoutRect& heroes = AddBox(bar, "Heroes", AtCenter({0, 180}));
    AddImage(heroes, "Gunslinger", AtCenter({-345, -25}, {235, 270}), "hero-gunslinger");
    AddImage(heroes, "Witch", AtCenter({345, -25}, {235, 270}), "hero-witch");
    AddImage(heroes, "Mage", AtCenter({-185, -10}, {260, 300}), "hero-mage");
    AddImage(heroes, "Bomber", AtCenter({185, -10}, {260, 300}), "hero-bomber");
    AddImage(heroes, "Archer", AtCenter({0, 5}, {290, 330}), "hero-archer");
}

} // namespace

// Its art is marked data-page="opening", so that the first picture does not wait for the whole of the menus' atlas.
void BuildStartScene(Scene& scene)
{
    SceneObject& root = scene.AddObject("LoadingScene");
    Camera& camera = AddCamera(root.AddChild("Camera"), LAYER, CAMERA_DEPTH);
    const LayoutRect& canvas = AddCanvas(root.AddChild("Canvas"), LAYER, camera);
    // The backdrop goes on the canvas itself and reaches the edges of the screen, while the rest
    // keeps to the safe area.
    AddBackdrop(canvas, "backdrop/hall");
    const LayoutRect& content = AddSafeArea(canvas);
    AddLogo(content);

    const LayoutRect& progress = AddBox(content, "Progress", AtBottom({0, 290}));
    // The heroes must come before the plinth, which hides their feet. Each picture ends at 20, as
    // with the archer's 180 + 5 - 165, and the plinth reaches up to -26 + 64 = 38.
    AddHeroes(progress);
    AddPanel(progress, "Plinth", AtCenter({0, -26}, {980, 128}), Panel::Light);
    const Bar bar = AddBar(progress, "Bar", AtCenter({0, -19}, {916, 64}), Palette::GOLD.base);
    bar.trough.sprite = MenuSprite("loading-bar-back");
    bar.fill.SetFillAmount(0);

    auto& loading = root.Add<LoadingScene>();
    loading.imProgress = bar.fill;
    loading.txtLoadStatus = AddLabel(progress, "Status", AtCenter({0, -140}, {960, 0}), "Loading...");
    loading.preloadingKeys = {"data", "field", "menu", "backdrop", "sound"};
}

} // namespace Games::Scripts::App
