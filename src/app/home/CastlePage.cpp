/*
 * Lays out the castle page over a sky: a scrolling track that holds the tower, the progress line
 * and the column for the nodes, with a header band above it and an upgrade panel below. The tower
 * is drawn here from the castle table, while the nodes are left to the screen, which gets their
 * template, container and sprites. Tower, line and nodes are placed separately and line up only
 * because they share the pitch and the height of the first node.
 */
#include "app/home/CastlePage.h"

#include "app/ViewCatalogues.h"
#include "app/home/Sky.h"
#include "app/kit/Kit.h"
#include "data/castle/SOCastleData.h"
#include "engine/effects/ParticleEffect.h"
#include "screens/castle/HomeCastleScreen.h"

#include <array>

namespace Games::Scripts::App {
namespace {

using namespace Kit;
using UI::HomeCastleScreen;

constexpr const char* CASTLE_NODE = "ui/castle-node";

// From the centre of one node to the next. It comes from the screen class, so that the tower drawn
// here and the screen work with one value.
constexpr float PITCH = HomeCastleScreen::NODE_PITCH;
constexpr Vector2 NODE_SIZE{256, 284};

// The tower scrolls between two dark bands: one behind the counters, and the upgrade panel on the page bar.
constexpr float HEADER_HEIGHT = COUNTER_BAR_HEIGHT + 16;
constexpr float PANEL_HEIGHT = 286;
constexpr float BAND_RIM = 8;
constexpr Color BAND_COLOR = Color::Hex(0x4A43A0);
constexpr Color LAWN_COLOR = Color::Hex(0x90CA6E);
// How far the bands and the lawn run on out of sight: under a notch, or into view when the track is overdragged.
constexpr float OVERHANG = 1600;

// Heights from the foot of the track.
constexpr float HORIZON = 130;
// To the middle of the first node, which is also the middle of the first storey.
constexpr float FIRST_NODE_HEIGHT = 610;
// Above the last node, for the roof.
constexpr float HEADROOM = 920;

constexpr std::array<Cloud, 4> CLOUDS{{
    {"cloud-1", {-470, 520}, 8},
    {"cloud-2", {450, 250}, 13},
    {"cloud-2", {-420, -60}, 10, 0.8F},
    {"cloud-1", {400, 680}, 6, 0.7F},
}};

void BuildNode(SceneObject& root)
{
    auto& node = root.Add<UI::RewardNode>();
    AtCenter({}, NODE_SIZE).ApplyTo(LayoutRect::Of(root));
    node.bg = root.Add<Image>(MenuSprite("node-locked"));
    node.icon = AddImage(root, "Icon", AtCenter({0, 42}, {136, 136}));
    node.valueTxt = AddLabel(root, "Value", AcrossMiddle(-52, 76, 34), {}, Text::HEADING.Sized(60));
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
    // Enabling the object does not start the burst by itself; it has to be played explicitly.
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
    AddTint(tower, "Lawn", AcrossBottom(HORIZON - OVERHANG / 2, OVERHANG), LAWN_COLOR);
    AddImage(tower, "Hills", OnTower(0, HORIZON + 110), "tower-hills");

    float height = FIRST_NODE_HEIGHT;
    // Storey centres lie at 610, 610 + PITCH and so on, level with the node centres. The table's
    // first entry gets no storey, so the labels start at 2: a table of 10 entries gives 9 storeys,
    // labelled 2 to 10.
    for (int storey = 0; storey < storeys; ++storey, height += PITCH) {
        // A little taller than the pitch, so that no sky shows through the joints.
        Image& wall = AddImage(tower, "Storey", OnTower(0, height, {640, PITCH + 4}), "tower-storey");
        wall.keepsAspect = false;
        AddLevelBadge(wall, "Level", AtCenter({-208, 0}, {116, 116}), std::to_string(storey + 2));
    }
    AddImage(tower, "Gate", OnTower(0, FIRST_NODE_HEIGHT - PITCH / 2 - 150), "tower-gate");
    // The loop leaves the height one pitch above the last storey's centre, so half a pitch less is
    // the top of the wall. With no storeys it is the same line that the gate is measured from.
    AddImage(tower, "Roof", OnTower(0, height - PITCH / 2 + 290), "tower-roof");
}

// It starts at the first node, and the screen stretches it to the last.
void AddProgressLine(HomeCastleScreen& screen, Parent content)
{
    Image& line = AddTint(content, "ProgressLine", OnTower(0, FIRST_NODE_HEIGHT, {52, 0}), Palette::INK);
    // The pivot at the bottom keeps the foot on the first node when the height, zero for now,
    // changes. Ignoring the layout keeps the list from moving the line.
    line.Rectangle().SetPivot(Anchor::BOTTOM).ignoresLayout = true;
    AddTint(line, "Trough", Stretched(Insets::Symmetric(7, 0)), Palette::NIGHT.base);

    screen.progressLine = line.Object();
    screen.progressFill = AddTint(line, "Fill", Stretched(Insets::Symmetric(7, 0)), Palette::GOLD.base);
    screen.progressFill->fill = Fill::FromBottom;
    AddTint(line, "Gloss", Stretched({13, 0, 31, 0}), Colors::WHITE.WithAlpha(0.25F));
}

void AddTrack(HomeCastleScreen& screen, Parent safeArea)
{
    // Padding that brings the node centres to their heights: 610 - 284 / 2 = 468 below the first
    // node, and 920 - 142 = 778 above the last.
    const Insets ends{0, HEADROOM - NODE_SIZE.y / 2, 0, FIRST_NODE_HEIGHT - NODE_SIZE.y / 2};
    const Spot between = Stretched({0, HEADER_HEIGHT, 0, PAGE_BAR_HEIGHT + PANEL_HEIGHT});
    ScrollView& track = AddScrollList(safeArea, "Track", between, 0, ends);
    screen.scrollRect = track;

    const Handle<SOCastleData>& table = SOCastleData::Instance();
    // The size becomes signed before 1 is taken off, so an empty table gives -1 and no storeys,
    // like a missing one.
    AddTower(*track.content, table ? static_cast<int>(table->stats.size()) - 1 : 0);
    AddProgressLine(screen, *track.content);

    ColumnLayout& nodes = AddColumn(*track.content, "Nodes", {}, PITCH - NODE_SIZE.y);
    // The first child goes to the bottom, beside the first storey. The gap of PITCH less a node's
    // height sets the centres one pitch apart.
    nodes.isReversed = true;
    screen.nodesContainer = nodes.Rectangle();
    screen.nodePrefab = Template<UI::RewardNode>(CASTLE_NODE);
    screen.unlocked = MenuSprite("node-unlocked");
    screen.locked = MenuSprite("node-locked");
    screen.hp = MenuSprite("icon-heart");
    screen.regen = MenuSprite("icon-regen");
}

// Its rim runs along the edge that faces the tower: the top (1) or the bottom (0).
Image& AddBand(Parent safeArea, std::string name, Spot spot, float rimEdge)
{
    Image& band = AddTint(safeArea, std::move(name), spot, BAND_COLOR);
    // The bevel is twice as thick as the rim, which is added later over its outer half, so 8 units
    // of each stay visible.
    band.Rectangle()
        .AddChild("Bevel")
        .StretchWidth(rimEdge, 0, 2 * BAND_RIM)
        .Add<Image>(Sprite(), Palette::NIGHT.light);
    band.Rectangle().AddChild("Rim").StretchWidth(rimEdge, 0, BAND_RIM).Add<Image>(Sprite(), Palette::INK);
    return band;
}

void AddUpgradePanel(HomeCastleScreen& screen, Parent safeArea)
{
    const float top = PAGE_BAR_HEIGHT + PANEL_HEIGHT;
    // The centre lies half the overhang below the top edge, so the band ends exactly there and the
    // rest runs down past the page bar.
    const Image& band = AddBand(safeArea, "Upgrade", AcrossBottom(top - OVERHANG / 2, OVERHANG), Anchor::TOP.y);
    const LayoutRect& panel = AddBox(band, "Offer", AtTop({0, -136}));

    const Image& well = AddPanel(panel, "Well", AtCenter({-214, 4}, {588, 180}), Panel::Well);
    screen.castleUpgradeTxt = AddLabel(well, "Gain", Stretched(Insets::Symmetric(24, 8)), {}, Text::HEADING.Sized(60));

    const PriceButton buy = AddPriceButton(panel, "LevelUpCastleBtn", AtCenter({306, 0}, {404, 196}),
                                           ButtonColor::Green, "icon-coin", "Upgrade");
    screen.levelUpCastleBtn = buy.button;
    screen.priceTxt = buy.price;
    screen.shinyEffectYoYo = AddShine(buy.button);
}

void BuildCastlePage(HomeCastleScreen& screen)
{
    LayoutRect& safeArea = FrameScreen(screen);
    Image& sky = AddImage(screen, "Sky", Stretched(), "tower-sky");
    sky.keepsAspect = false;
    sky.blocksPointer = true;
    // FrameScreen has already added the safe area, so without this the sky would be drawn over it.
    sky.Object().SetAsFirstSibling();
    for (const Cloud& cloud : CLOUDS) {
        AddCloud(sky, cloud);
    }

    AddTrack(screen, safeArea);
    AddBand(safeArea, "Header", AcrossTop(OVERHANG / 2 - HEADER_HEIGHT, OVERHANG), Anchor::BOTTOM.y);
    AddUpgradePanel(screen, safeArea);
}

} // namespace

void RegisterCastlePage()
{
    ObjectTemplate::Register(CASTLE_NODE, BuildNode);
    RegisterScreen<HomeCastleScreen>(BuildCastlePage);
}

} // namespace Games::Scripts::App
