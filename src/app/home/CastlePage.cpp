#include "app/home/CastlePage.h"

#include "app/ViewCatalogues.h"
#include "app/home/Sky.h"
#include "app/kit/Kit.h"
#include "data/castle/SOCastleData.h"
#include "engine/canvas/RectMask.h"
#include "engine/effects/ParticleEffect.h"
#include "screens/castle/HomeCastleScreen.h"

#include <array>

namespace Games::Scripts::App {
namespace {

using namespace Kit;
using UI::HomeCastleScreen;

constexpr const char* CASTLE_NODE = "ui/castle-node";

constexpr float PITCH = HomeCastleScreen::NODE_PITCH;
constexpr Vector2 NODE_SIZE{250, 260};
constexpr float PANEL_HEIGHT = 250;
// The tower scrolls between the top of the screen and the page bar, and its foot stands above the upgrade panel.
constexpr float GROUND_HEIGHT = PANEL_HEIGHT + 130;
constexpr float FIRST_NODE_HEIGHT = GROUND_HEIGHT + 480;
constexpr float HEADROOM = 1060;
constexpr float OVERHANG = 400;

constexpr std::array<Cloud, 4> CLOUDS{{
    {"cloud-1", {-470, 520}, 8},
    {"cloud-2", {450, 250}, 13},
    {"cloud-2", {-420, -60}, 10, 0.8F},
    {"cloud-1", {400, 760}, 6, 0.7F},
}};

void BuildNode(SceneObject& root)
{
    auto& node = root.Add<UI::RewardNode>();
    AtCenter({}, NODE_SIZE).ApplyTo(LayoutRect::Of(root));
    node.bg = root.Add<Image>(MenuSprite("node-locked"));
    node.icon = AddImage(root, "Icon", AtCenter({0, 40}, {132, 132}));
    node.valueTxt = AddLabel(root, "Value", AcrossMiddle(-60, 76, 28), {}, Text::HEADING.Sized(60));
    node.upgradeableIcon = AddBadge(root);

    SceneObject& burst = AddBox(root, "Burst").Object();
    node.particle = burst.Add<ParticleEffect>(ParticleSettings{
        .sprites = {MenuSprite("icon-star"), MenuSprite("sparkle")},
        .burst = 22,
        .shape = EmitterShape::Ring(110),
        .lifetime = {0.5F, 0.9F},
        .speed = {500, 1100},
        .drag = 4,
        .gravity = {0, -500},
        .size = {36, 72},
        .spin = {-240, 240},
        .clock = Clock::Unscaled,
    });
    node.particle->playsWhenEnabled = false;
    burst.SetActive(false);
}

Spot OnTower(float x, float height, Vector2 size = {})
{
    return AtBottom({x, height}, size);
}

// One storey for each node, between the gate and the roof.
void AddTower(Parent content, int storeys)
{
    LayoutRect& tower = AddBox(content, "Tower", Stretched());
    tower.ignoresLayout = true;
    AddImage(tower, "Hills", OnTower(0, GROUND_HEIGHT + 110, {1500, 0}), "tower-hills");
    AddTint(tower, "Lawn", AcrossBottom((GROUND_HEIGHT - 4 * OVERHANG) / 2, GROUND_HEIGHT + 4 * OVERHANG),
            Color::Hex(0x90CA6E));

    float height = FIRST_NODE_HEIGHT;
    for (int storey = 0; storey < storeys; ++storey, height += PITCH) {
        // A little taller than the pitch, so that no sky shows through the joints.
        Image& wall = AddImage(tower, "Storey", OnTower(0, height, {640, PITCH + 4}), "tower-storey");
        wall.keepsAspect = false;
        AddLevelBadge(wall, "Level", AtCenter({-208, 0}, {116, 116}), std::to_string(storey + 2));
    }
    AddImage(tower, "Gate", OnTower(0, FIRST_NODE_HEIGHT - PITCH / 2 - 150), "tower-gate");
    AddImage(tower, "Roof", OnTower(0, height - PITCH / 2 + 290), "tower-roof");
}

// It starts at the first node, and the screen stretches it to the last.
void AddProgressLine(HomeCastleScreen& screen, Parent content)
{
    Image& line = AddTint(content, "ProgressLine", OnTower(0, FIRST_NODE_HEIGHT, {52, 0}), Palette::INK);
    line.Rectangle().SetPivot(Anchor::BOTTOM).ignoresLayout = true;
    AddTint(line, "Trough", Stretched(Insets::Symmetric(7, 0)), Palette::NIGHT.base);

    screen.progressLine = line.Object();
    screen.progressFill = AddTint(line, "Fill", Stretched(Insets::Symmetric(7, 0)), Palette::GOLD.base);
    screen.progressFill->fill = Fill::FromBottom;
    AddTint(line, "Gloss", Stretched({13, 0, 31, 0}), Colors::WHITE.WithAlpha(0.25F));
}

void AddTrack(HomeCastleScreen& screen, Parent safeArea)
{
    const Insets ends{0, HEADROOM - NODE_SIZE.y / 2, 0, FIRST_NODE_HEIGHT - NODE_SIZE.y / 2};
    ScrollView& track = AddScrollList(safeArea, "Track", Stretched({0, 0, 0, PAGE_BAR_HEIGHT}), 0, ends);
    // The tower runs on under a notch, and under the page bar.
    track.Object().Get<RectMask>().insets = Insets::All(-OVERHANG);
    screen.scrollRect = track;

    const Handle<SOCastleData>& table = SOCastleData::Instance();
    AddTower(*track.content, table ? static_cast<int>(table->stats.size()) - 1 : 0);
    AddProgressLine(screen, *track.content);

    ColumnLayout& nodes = AddColumn(*track.content, "Nodes", {}, PITCH - NODE_SIZE.y);
    nodes.isReversed = true;
    screen.nodesContainer = nodes.Rectangle();
    screen.nodePrefab = Template<UI::RewardNode>(CASTLE_NODE);
    screen.unlocked = MenuSprite("node-unlocked");
    screen.locked = MenuSprite("node-locked");
    screen.hp = MenuSprite("icon-heart");
    screen.regen = MenuSprite("icon-regen");
}

void AddUpgradePanel(HomeCastleScreen& screen, Parent safeArea)
{
    const Spot spot = AtBottom({0, PAGE_BAR_HEIGHT + 56 + PANEL_HEIGHT / 2}, {1020, PANEL_HEIGHT});
    Image& panel = AddPanel(safeArea, "Upgrade", spot, Panel::Dark);
    panel.blocksPointer = true;

    const Image& well = AddPanel(panel, "Well", AtLeft({306, 4}, {548, 176}), Panel::Well);
    screen.castleUpgradeTxt = AddLabel(well, "Gain", Stretched(Insets::Symmetric(24, 8)), {}, Text::HEADING);

    const PriceButton buy = AddPriceButton(panel, "LevelUpCastleBtn", AtRight({-226, 0}, {392, 196}),
                                           ButtonColor::Green, "icon-coin", "Upgrade");
    screen.levelUpCastleBtn = buy.button;
    screen.priceTxt = buy.price;
    screen.shinyEffectYoYo = buy.button.Object().Add<ShineSweep>();
}

void BuildCastlePage(HomeCastleScreen& screen)
{
    LayoutRect& safeArea = FrameScreen(screen);
    Image& sky = AddImage(screen, "Sky", Stretched(), "tower-sky");
    sky.keepsAspect = false;
    sky.blocksPointer = true;
    sky.Object().SetAsFirstSibling();
    for (const Cloud& cloud : CLOUDS) {
        AddCloud(sky, cloud);
    }

    AddTrack(screen, safeArea);
    AddRibbon(safeArea, "Title", AtTop({0, -COUNTER_BAR_HEIGHT - 90}, {600, 0}), "Tower", RibbonColor::Blue);
    AddUpgradePanel(screen, safeArea);
}

} // namespace

void RegisterCastlePage()
{
    ObjectTemplate::Register(CASTLE_NODE, BuildNode);
    RegisterScreen<HomeCastleScreen>(BuildCastlePage);
}

} // namespace Games::Scripts::App
