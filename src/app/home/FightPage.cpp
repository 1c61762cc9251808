#include "app/home/FightPage.h"

#include "app/ViewCatalogues.h"
#include "app/home/Sky.h"
#include "app/kit/Kit.h"
#include "engine/animation/Clip.h"
#include "screens/home/HomeFightingScreen.h"

#include <array>

namespace Games::Scripts::App {
namespace {

using namespace Kit;
using UI::HomeFightingScreen;

constexpr const char* AREA_NODE = "ui/area-node";

constexpr std::array<Cloud, 4> CLOUDS{{
    {"cloud-1", {-450, 560}, 9},
    {"cloud-2", {440, 590}, 14},
    {"cloud-2", {130, 860}, 6, 0.7F},
    {"cloud-1", {-260, 1050}, 11, 0.8F},
}};

struct Landscape {
    const char* backdrop;
    Color cloudColor;
};

// In the order of the themes.
constexpr std::array<Landscape, 3> LANDSCAPES{{
    {"backdrop/home", Colors::WHITE},
    {"backdrop/home-dunes", Color::Hex(0xFFF3DC)},
    {"backdrop/home-gloom", Color::Hex(0x8672C8)},
}};

struct Monster {
    // From the middle of the screen to the point between its feet.
    Vector2 feet;
    Vector2 frame;
    float breathPeriod;
    // They are drawn facing left.
    bool facesRight = false;
};

// The common enemy, the elite and the boss.
constexpr std::array<Monster, 3> MONSTERS{{
    {{-52, -200}, {216, 220}, 1.1F},
    {{-330, -222}, {280, 280}, 1.5F, true},
    {{296, -240}, {422, 380}, 2.3F},
}};

// The title and the controls take half of what a tall phone adds to their end of the screen.
constexpr Vector2 TITLE_ANCHOR{0.5F, 0.8F};
constexpr Vector2 CONTROLS_ANCHOR{0.5F, 0.25F};

void AddFloatingDie(Parent scenery, std::string_view key, Vector2 position, float period)
{
    const LayoutRect& holder = AddBox(scenery, "Die", AtCenter(position));
    MakeBob(holder, 28, period);
    const Image& die = AddImage(holder, "Picture", {}, key);
    LoopOf(die).Rotation(die.Object(), Curve::Swing(-9, 9, period * 1.6F));
    AddSparkles(holder, {{position.x < 0 ? -70 : 70, 104}});
}

Image& AddMonster(Parent scenery, const Monster& monster)
{
    const LayoutRect& stand = AddBox(scenery, "Monster", AtCenter(monster.feet));
    stand.Object().SetLocalScale({monster.facesRight ? -1 : 1, 1, 1});
    AddImage(stand, "Shadow", AtCenter({0, 16}, {monster.frame.x * 0.6F + 150, 96}), "shadow").keepsAspect = false;

    Image& figure = AddImage(stand, "Figure", AtCenter({}, monster.frame));
    figure.Rectangle().SetPivot(Anchor::BOTTOM);
    LoopOf(figure).Stretch(figure.Object(), Keyframes<Vector2>::Swing({1, 1}, {1.03F, 0.955F}, monster.breathPeriod));
    return figure;
}

SceneObject& AddLandscape(Parent page, const Landscape& landscape)
{
    Image& backdrop = AddBackdrop(page, landscape.backdrop);
    backdrop.blocksPointer = true;
    for (const Cloud& cloud : CLOUDS) {
        AddCloud(backdrop, cloud).color = landscape.cloudColor;
    }
    return backdrop.Object();
}

// It hangs from the middle like the backdrops, so that the keep stands on its hill on every shape of screen.
void AddScenery(HomeFightingScreen& screen)
{
    for (const Landscape& landscape : LANDSCAPES) {
        screen.landscapes.emplace_back(AddLandscape(screen, landscape));
    }
    const LayoutRect& scenery = AddBox(screen, "Scenery");
    AddImage(scenery, "Keep", AtCenter({0, 320}), "home-keep");
    AddFloatingDie(scenery, "home-die-1", {-430, 400}, 3.1F);
    AddFloatingDie(scenery, "home-die-2", {430, 430}, 3.7F);
    for (const Monster& monster : MONSTERS) {
        screen.monsterIcons.emplace_back(AddMonster(scenery, monster));
    }
}

void BuildAreaNode(SceneObject& root)
{
    Sized(88, 88).ApplyTo(LayoutRect::Of(root)).Add<Image>();
}

void AddAreaTrack(HomeFightingScreen& screen, Parent content)
{
    const Image& panel = AddPanel(content, "Areas", At(CONTROLS_ANCHOR, {0, 104}, {972, 168}), Panel::Light);
    screen.levelTxt = AddCaption(panel, "Area", AtTop({0, 4}, {310, 76}));

    const RowLayout& row = AddRow(panel, "Nodes", AtCenter({0, -4}), 44);
    Image& road = AddTint(row, "Road", AcrossMiddle(0, 22, 44), Palette::NIGHT.shade);
    road.Rectangle().ignoresLayout = true;

    screen.nodeContainer = row.Object();
    screen.nodePrefab = Template<Image>(AREA_NODE);
    screen.activeNodeSprite = MenuSprite("node-reached");
    screen.inactiveNodeSprite = MenuSprite("node-open");
}

// The press scales the button, so it is the box around it that throbs.
Button& AddFightButton(Parent content)
{
    const LayoutRect& holder = AddBox(content, "Start", At(CONTROLS_ANCHOR, {0, -92}));
    MakeThrob(holder, 1.04F, 1.6F);

    Button& button = AddButton(holder, "FightBtn", Sized(580, 196), ButtonColor::Gold, "Fight");
    TextOf(button).style.size = 98;
    ShineSweep& shine = AddShine(button);
    shine.rest = 2.2F;
    shine.Play();
    AddSparkles(button, {{252, 84}});
    return button;
}

void BuildFightPage(HomeFightingScreen& screen)
{
    AddScenery(screen);
    LayoutRect& content = FrameScreen(screen, {});

    screen.txtNameChapter = AddRibbon(content, "Chapter", At(TITLE_ANCHOR, {0, 146}, {960, 0}), {});
    AddAreaTrack(screen, content);
    screen.fightBtn = AddFightButton(content);

    // There are no settings to open from this page.
    screen.settingBtn = AddIconButton(content, "SettingBtn", AtTopRight({-92, -84}), "icon-gear");
    screen.settingBtn->Object().SetActive(false);
}

} // namespace

void RegisterFightPage()
{
    ObjectTemplate::Register(AREA_NODE, BuildAreaNode);
    RegisterScreen<HomeFightingScreen>(BuildFightPage);
}

} // namespace Games::Scripts::App
