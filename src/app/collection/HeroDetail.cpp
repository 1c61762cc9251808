/*
 * Builds the hero detail screen: the hero between two arrows, a panel with the faces of the die
 * and a row of three weapon cards. `BuildHeroDetailScreen` makes the page and its body, and the
 * helpers place their sections in that body and store the parts in the fields of the screen, of
 * each die face and of each weapon. Whatever depends on the hero, such as the picture, the name
 * and the numbers, is left empty in the template.
 */
#include "app/ViewCatalogues.h"
#include "app/collection/Collection.h"
#include "app/collection/CollectionParts.h"
#include "screens/heroes/HomeHeroDetailScreen.h"

#include <array>

namespace Games::Scripts::App {
namespace {

using namespace Kit;

constexpr int FACE_COUNT = 6;
constexpr Vector2 WEAPON_PANEL{322, 500};
// The middles of a weapon card's two lowest lines, measured from its lower edge. The price box is
// 104 high and spans 24 to 128; the line above it is 56 high and spans 132 to 188, so the two just
// clear each other.
constexpr float PRICE_Y = 76;
constexpr float STATE_Y = 160;
constexpr Color WEAPON_WINDOW = Color::Hex(0x6A62C8);

// The three sections stand at these shares of the room under the title, so a taller screen spreads them out.
constexpr Vector2 HERO_ANCHOR{0.5F, 0.795F};
constexpr Vector2 DIE_ANCHOR{0.5F, 0.472F};
constexpr Vector2 WEAPONS_ANCHOR{0.5F, 0.192F};

void AddHero(UI::HomeHeroDetailScreen& screen, Parent body)
{
    // Serves as the origin of the whole section: the parts are placed by their offset from its
    // middle, so changing the anchor moves them together.
    const LayoutRect& stage = AddBox(body, "Stage", At(HERO_ANCHOR, {}));
    AddRays(stage, AtCenter({0, 20}, Vector2(820)), Colors::WHITE.WithAlpha(0.22F));
    AddImage(stage, "Glow", AtCenter({0, 20}, Vector2(640)), "glow", Palette::BLUE.light.WithAlpha(0.5F));
    AddImage(stage, "Shadow", AtCenter({0, -180}, {340, 100}), "shadow");
    // Added after the rays, the glow and the shadow, so that it is drawn over them.
    screen.heroFull = AddImage(stage, "Hero", AtCenter({0, 36}, {420, 480}));
    MakeThrob(*screen.heroFull, 1.02F, 2.6F);
    AddSparkles(stage, {{-270, 190}, {290, 150}, {250, -110}});

    screen.powerTxt = AddCounter(stage, "Power", AtCenter({12, -246}, {320, 76}), "icon-power").amount;
    screen.powerTxt->color = Palette::GOLD.base;
    screen.btnPrevious = AddIconButton(stage, "Previous", AtCenter({-430, 0}), "icon-back");
    screen.btnNext = AddIconButton(stage, "Next", AtCenter({430, 0}), "icon-next");
}

UI::DiceSideDetailUI& AddFace(Parent row)
{
    Image& face = AddImage(row, "Face", Sized(148, 148));
    auto& side = face.Object().Add<UI::DiceSideDetailUI>();
    side.bg = face;
    side.weaponIcon = AddImage(face, "Weapon", AtCenter({-14, 18}, Vector2(92)));
    side.countTxt = AddLabel(face, "Shots", AtCenter({36, -28}, {64, 70}), {}, Text::HEADING);
    return side;
}

void AddDie(UI::HomeHeroDetailScreen& screen, Parent body)
{
    const Image& panel = AddPanel(body, "Die", At(DIE_ANCHOR, {}, {1018, 216}));
    AddCaption(panel, "Caption", AtTop({0, 0}, {430, 64}), "Shots per die face");
    // Six faces of 148 with five gaps of 14 take 958 of the panel's 1018, which leaves 30 at
    // either side.
    const RowLayout& row = AddRow(panel, "Faces", AtCenter({0, -6}), 14);
    for (int i = 0; i < FACE_COUNT; ++i) {
        // The faces enter `sides` in the order in which they stand in the row.
        screen.sides.emplace_back(AddFace(row));
    }
}

void AddWeaponPicture(UI::WeaponUpgradeDetail& weapon, std::string_view kind)
{
    AddLabel(weapon, "Kind", AcrossTop(-48, 56, 24), kind);
    Image& well = AddImage(weapon, "Window", AcrossTop(-194, 224, 20), "card-window", WEAPON_WINDOW);
    // The window has to fill the card's width at a fixed height, so its picture may be stretched.
    well.keepsAspect = false;
    weapon.weaponIcon = AddImage(well, "Weapon", AtCenter({0, 26}, Vector2(144)));

    const Spot damageLine = AcrossBottom(42, 56, 14);
    const LayoutRect& damage = AddBox(well, "Damage", damageLine);
    AddImage(damage, "Icon", AtLeft({30, 0}, Vector2(58)), "icon-swords");
    weapon.currentDamageTxt =
        AddLabel(damage, "Amount", Stretched({64, 0, 100, 0}), {}, Text::LABEL.Aligned(Anchor::LEFT));

    // Lies over the start of the damage line: it spans 12 to 176 from the window's left edge,
    // while the line begins at 14. Showing it therefore covers the icon as well as the first part
    // of the amount.
    const Image& note = AddPanel(well, "Note", AtBottomLeft({94, 42}, {164, 62}), Panel::Pill);
    AddLabel(note, "Text", Stretched({10, 0, 10, 2}), "Freezes", Text::SMALL.In(Palette::ICE.base));
    weapon.noDamageNote = note.Object();
}

void AddWeaponStates(UI::WeaponUpgradeDetail& weapon, std::string_view lockedHint)
{
    // The parts of each state hang in a box that fills the card, so one switch shows or hides them
    // all.
    const LayoutRect& unlocked = AddBox(weapon, "Unlocked", Stretched());
    weapon.unlockedContent = unlocked.Object();
    // Level with the damage amount: the window ends 194 + 112 = 306 below the card's top, and the
    // damage line's middle lies 42 above that, at 264. The amount leaves 100 free on its right for
    // this text.
    weapon.plusDamageTxt =
        AddLabel(unlocked, "Gain", AtTopRight({-84, -264}, {92, 56}), {}, Text::SMALL.Aligned(Anchor::RIGHT));
    weapon.currentLevelTxt = AddLabel(unlocked, "Level", AcrossBottom(STATE_Y, 56, 24));
    // The price box covers this for as long as there is a level to buy.
    const Image& mastered = AddPanel(unlocked, "Mastered", AcrossBottom(PRICE_Y + 4, 68, 36), Panel::Pill);
    AddLabel(mastered, "Text", Stretched({16, 0, 16, 2}), "Mastered", Text::SMALL.In(Palette::GOLD.base));

    const LayoutRect& locked = AddBox(weapon, "Locked", Stretched());
    weapon.lockedContent = locked.Object();
    AddImage(locked, "Shade", Stretched({4, 4, 4, 12}), "white-rounded", Palette::INK.WithAlpha(0.45F));
    AddImage(locked, "Lock", AtTopRight({-68, -132}, Vector2(72)), "icon-lock");
    AddLabel(locked, "Hint", AcrossBottom(PRICE_Y + 2, 76, 36), lockedHint, Text::SMALL.Sized(30).In(Palette::LILAC));

    // Takes the same place as the level. It hangs on the card itself, so switching either state's
    // box leaves it alone.
    weapon.unlockableIcon =
        AddLabel(weapon, "Unlockable", AcrossBottom(STATE_Y, 56, 24), "Unlock", Text::LABEL.In(Palette::GOLD.base))
            .Object();
}

// These are only views, so the texts must outlive the building of the screen, as string literals
// do.
struct WeaponTexts {
    std::string_view kind;
    std::string_view lockedHint;
};

UI::WeaponUpgradeDetail& AddWeapon(Parent row, const WeaponTexts& texts)
{
    Image& banner = AddImage(row, std::string(texts.kind), AtCenter({}, WEAPON_PANEL), "banner-archer");
    auto& weapon = banner.Object().Add<UI::WeaponUpgradeDetail>();
    weapon.banner = banner;
    // The whole card is the button; the price box below is only a picture on it.
    weapon.elementButton = MakeButton(banner);

    AddWeaponPicture(weapon, texts.kind);
    AddWeaponStates(weapon, texts.lockedHint);

    // Has to come after the states in order to cover "Mastered", which spans 46 to 114 from the
    // lower edge, within this box's 24 to 128.
    const Image& price = AddImage(weapon, "Price", AcrossBottom(PRICE_Y, 104, 24), "button-small-blue");
    weapon.priceIcon = AddImage(price, "Icon", AtLeft({56, 6}, Vector2(68)));
    weapon.priceTxt = AddLabel(price, "Amount", Stretched({92, 8, 28, 20}), {}, Text::LABEL.Sized(48));
    weapon.noMoneyColor = SHORT_PRICE_COLOR;

    weapon.upgradeableIcon = AddBadge(weapon);
    weapon.upgradeVFX = AddPurchaseBurst(weapon, AtTop({0, -170}));
    return weapon;
}

void BuildHeroDetailScreen(UI::HomeHeroDetailScreen& screen)
{
    // The first weapon has no hint, since no other comes before it. The order here is also the
    // order in `screen.weapons`.
    constexpr std::array<WeaponTexts, 3> WEAPONS{
        {{"Light", ""}, {"Heavy", "Unlock Light\nfirst"}, {"Special", "Unlock Heavy\nfirst"}}};

    const LayoutRect& page = FrameScreen(screen, "backdrop/hall");
    // The section anchors are shares of this box, which leaves room for the title above and the
    // page bar below.
    const LayoutRect& body = AddBox(page, "Body", Stretched({0, PAGE_TITLE_DROP + 60, 0, PAGE_BAR_HEIGHT + 24}));
    AddHero(screen, body);
    AddDie(screen, body);

    // Three cards of 322 with two gaps of 26 make 1018, exactly the width of the die panel above.
    const RowLayout& row = AddRow(body, "Weapons", At(WEAPONS_ANCHOR, {}), 26);
    for (const WeaponTexts& texts : WEAPONS) {
        screen.weapons.emplace_back(AddWeapon(row, texts));
    }

    // Starts empty, because the hero's name serves as the title.
    screen.heroNameTxt = AddPageTitle(page, {});
    screen.btnBack = AddIconButton(page, "Back", AtTop({450, -PAGE_TITLE_DROP}), "icon-close", ButtonColor::Red);
}

} // namespace

void RegisterHeroDetail()
{
    RegisterScreen<UI::HomeHeroDetailScreen>(BuildHeroDetailScreen);
}

} // namespace Games::Scripts::App
