/*
 * Builds the hero list: a card template, and a screen with a grid of unlocked heroes above a grid
 * of locked ones. Both builders are handed to the registries by RegisterHeroList, and the screen
 * finds the card again by its template name. Each card carries an unlocked and a locked look at
 * the same time, the locked one with a golden layer inside, and the builders store the parts in
 * HeroElementUI so that it can fill and switch them. No hero data is read here, so the name and
 * the hero pictures start out empty.
 */
#include "app/ViewCatalogues.h"
#include "app/collection/Collection.h"
#include "app/collection/CollectionParts.h"
#include "engine/canvas/RectMask.h"
#include "screens/heroes/HeroListLayout.h"
#include "screens/heroes/HomeHeroScreen.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;

// A card is laid out from its edges, so that it suits every size.
constexpr Vector2 LARGE_CARD{494, 670};
// The size a card is built with, and the cell both grids start from. Three of these with their
// gaps take 3 * 322 + 2 * 26 = 1018, almost the same as two large cards at 2 * 494 + 26 = 1014.
constexpr Vector2 SMALL_CARD{322, 500};
constexpr Vector2 NARROW_CARD{238, 460};
constexpr Vector2 CARD_GAP{26, 26};
// Leaves 196 free under the window for the name and the foot of the card. On a small card the
// window is 322 - 40 = 282 wide and 500 - 216 = 284 high, on a narrow one 198 by 244.
constexpr Insets WINDOW_INSETS{20, 20, 20, 196};
constexpr float NAME_Y = 160;
constexpr float FOOT_Y = 78;

constexpr Color LOCKED_WINDOW = Color::Hex(0xA39DE6);
constexpr Color READY_WINDOW = Color::Hex(0xFFE08A);

Image& AddWindow(Parent frame, Color tint)
{
    Image& window = AddImage(frame, "Window", Stretched(WINDOW_INSETS), "card-window", tint);
    // The window has to follow the card's edges, and its proportions differ from one card size to
    // the next.
    window.keepsAspect = false;
    return window;
}

void AddUnlockedLook(UI::HeroElementUI& card)
{
    card.banner = AddImage(card, "Unlocked", Stretched(), "banner-archer");
    card.unlockedGO = card.banner->Object();

    // The window, the hero and the tokens all hang under the banner, so switching unlockedGO
    // switches the whole look.
    card.window = AddWindow(*card.banner, Colors::WHITE);
    AddImage(*card.window, "Shadow", {{0.2F, 0.02F}, {0.8F, 0.16F}}, "shadow").keepsAspect = false;
    card.unlockedHeroIcon = AddImage(*card.window, "Hero", Stretched({8, 4, 8, 18}));

    // The anchors span the middle half of the card and 56 is added to that, so the counter is 161
    // + 56 = 217 wide on a small card and 303 on a large one.
    const Counter tokens = AddCounter(*card.banner, "Tokens", Spot{{0.25F, 0}, {0.75F, 0}, {8, FOOT_Y}, {56, 64}});
    card.currencyIcon = tokens.icon;
    card.currencyTxt = tokens.amount;
    tokens.amount.style.minScale = 0.5F;
    card.upgradeableIcon = AddBadge(*card.banner);
}

// A golden card that covers the locked one.
void AddReadyLook(UI::HeroElementUI& card, Parent locked)
{
    const LayoutRect& ready = AddBox(locked, "Ready", Stretched());
    // Holds the whole golden layer, not just an icon. The layer is a child of the locked frame and
    // is hidden along with it.
    card.unlockableIcon = ready.Object();

    const Color halo = Palette::GOLD.base.WithAlpha(0.85F);
    // Negative insets push the glow 18 beyond each edge of the card.
    MakeThrob(AddImage(ready, "Glow", Stretched(Insets::All(-18)), "card-glow", halo), 1.025F, 1.4F);
    AddCardFrame(ready, "Frame", Stretched(), CardFrame::Gold);
    card.shinyEffect = AddWindow(ready, READY_WINDOW).Object().Add<ShineSweep>();

    // Only the look of a button: the whole card takes the tap.
    const Image& face = AddImage(ready, "Unlock", AcrossBottom(FOOT_Y - 4, 100, 26), "button-small-green");
    AddLabel(face, "Text", Stretched({18, 8, 18, 20}), "Unlock");
    AddSparkles(ready, {{-104, 190}, {108, 110}, {-100, 40}});
    AddBadge(ready, Badge::Alert);
}

void AddLockedLook(UI::HeroElementUI& card)
{
    const Image& frame = AddCardFrame(card, "Locked", Stretched(), CardFrame::Locked);
    card.lockedGO = frame.Object();
    AddImage(AddWindow(frame, LOCKED_WINDOW), "Lock", AtTopLeft({42, -44}, Vector2(60)), "icon-lock");
    AddLabel(frame, "Hint", AcrossBottom(FOOT_Y + 2, 80, 24), "Win battles\nfor pieces",
             Text::SMALL.Sized(30).In(Palette::LILAC));
    // The order matters: the golden layer is drawn over the lock and the hint added before it,
    // while the picture and the bar added after it stay visible on top.
    AddReadyLook(card, frame);

    const LayoutRect& picture = AddBox(frame, "Picture", Stretched(WINDOW_INSETS));
    card.lockedHeroIcon = AddImage(picture, "Hero", AtCenter({0, 12}, {220, 216}));
    const Bar bar = AddBar(picture, "Pieces", AtBottom({10, 24}, {230, 50}), Palette::BLUE.light);
    AddImage(bar.trough, "Icon", AtLeft({-2, 2}, Vector2(68)), "icon-piece");
    card.unlockProgress = bar.fill;
    card.unlockProgressTxt = bar.text;
}

void BuildHeroCard(SceneObject& root)
{
    auto& card = root.Add<UI::HeroElementUI>();
    LayoutRect::Of(root).SetSize(SMALL_CARD);
    // The button sits on the root, so one button serves both looks.
    card.button = MakeButton(root);

    AddUnlockedLook(card);
    AddLockedLook(card);
    // Shared by both looks, and added last so that neither of them covers it.
    card.name = AddLabel(card, "Name", AcrossBottom(NAME_Y, 64, 22), {}, Text::LABEL.Sized(48));
}

SceneObject& AddLockedHeading(Parent list)
{
    const RowLayout& row = AddRow(list, "Heading", Sized(0, 70), 28);
    const auto addRule = [&row] { AddTint(row, "Rule", Sized(380, 6), Palette::LILAC.WithAlpha(0.3F)); };
    addRule();
    AddLabel(row, "Text", {}, "Locked", Text::LABEL.In(Palette::LILAC));
    addRule();
    return row.Object();
}

void BuildHeroScreen(UI::HomeHeroScreen& screen)
{
    const LayoutRect& page = FrameScreen(screen, "backdrop/hall");
    // The title scrolls with the cards, which slide under the counters and off the screen rather than being cut off.
    const ScrollView& list =
        AddScrollList(page, "List", Stretched({0, 0, 0, PAGE_BAR_HEIGHT - 12}), 16, {0, PAGE_TITLE_DROP + 104, 0, 90});
    // A negative inset moves the clipping edge outwards, here up by a full canvas height. The
    // other edges still clip.
    list.Object().Get<RectMask>().insets.top = -CanvasSize().y;
    // The title's parent is taken out of the layout, as it would otherwise get a slot of its own
    // and push the cards down. The list's top padding already keeps room for it.
    AddPageTitle(*list.content, "Heroes").Rectangle().Parent()->ignoresLayout = true;

    const auto addCards = [&list](std::string name) -> GridLayout& {
        GridLayout& grid = AddGrid(*list.content, std::move(name), {}, SMALL_CARD, CARD_GAP, 3);
        grid.alignsLastRow = true;
        return grid;
    };
    // The grids and the heading are added to the content in the order in which they appear, from
    // top to bottom.
    auto& layout = list.Object().Add<UI::HeroListLayout>();
    layout.largeCell = LARGE_CARD;
    layout.narrowCell = NARROW_CARD;
    layout.unlockedGrid = addCards("UnlockedHeroes");
    layout.lockedHeading = AddLockedHeading(*list.content);
    layout.lockedGrid = addCards("LockedHeroes");

    screen.unlockedContent = layout.unlockedGrid->Object();
    screen.lockedContent = layout.lockedGrid->Object();
    screen.elementPrefab = ObjectTemplate("HeroElementUI");
}

} // namespace

void RegisterHeroList()
{
    // The name must match the one that BuildHeroScreen asks for.
    ObjectTemplate::Register("HeroElementUI", BuildHeroCard);
    RegisterScreen<UI::HomeHeroScreen>(BuildHeroScreen);
}

} // namespace Games::Scripts::App
