/*
 * Builds the skill book: the screen with its cover, tabs and card counter, and the templates for a
 * page, a tab and a card slot. The screen holds the page and tab templates, and a page holds the
 * slot template, so the names used in RegisterSkillBook tie the levels together. The width of the
 * canvas decides the number of columns, and the book and the grid on each page both take it from
 * SlotColumns.
 */
#include "app/ViewCatalogues.h"
#include "app/collection/BookSlot.h"
#include "app/collection/Collection.h"
#include "app/collection/CollectionParts.h"
#include "screens/book/HomeSkillScreen.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;

constexpr Vector2 TAB_SIZE{150, 130};
constexpr float BOOK_TOP = PAGE_TITLE_DROP + 246;
constexpr float BOOK_BOTTOM = PAGE_BAR_HEIGHT + 16;
constexpr Insets PAGE_INSETS{36, 20, 36, 50};
constexpr Vector2 SLOT_GAP{14, 22};
// What the binding and the margins of a page add to the width of its slots.
constexpr float BOOK_MARGINS = 136;

int SlotColumns()
{
    // The last column has no gap after it, so one gap is added before dividing. With slots 200
    // wide, say, four columns need 4 * 200 + 3 * 14 = 842, and (842 + 14) / 214 gives 4 again. The
    // cast rounds down, so a column that fits only in part is left out.
    return std::min(4, static_cast<int>((CanvasSize().x - BOOK_MARGINS + SLOT_GAP.x) / (BOOK_SLOT.x + SLOT_GAP.x)));
}

// Pages and the cover turn about the spine.
void Hinge(Parent leaf)
{
    leaf.Rectangle().SetPivot(Anchor::LEFT).Stretch();
}

SceneObject& AddEmptyHint(Parent page)
{
    const Image& note = AddPanel(page, "Hint", AtCenter({0, 0}, {760, 370}));
    MakeBob(AddImage(note, "Icon", AtTop({0, -10}), "icon-swords"), 10, 2);
    AddLabel(note, "Heading", AcrossTop(-150, 70, 40), "No cards here yet", Text::HEADING.In(Palette::GOLD.base));
    AddLabel(note, "About", AcrossBottom(112, 130, 50), "Every victory unpacks a card\nfor one of your heroes.",
             Text::LABEL.Sized(40).Wrapped());
    return note.Object();
}

void BuildPage(SceneObject& root)
{
    auto& page = root.Add<UI::SkillPage>();
    root.Add<Image>(MenuSprite("book-page"));
    Hinge(root);

    auto& list = AddBox(page, "Slots", Stretched({22, 6, 6, 6})).Add<ScrollView>();
    auto& grid = list.AddContent().Add<GridLayout>(BOOK_SLOT, SLOT_GAP, SlotColumns());
    grid.padding = {0, 24, 8, 70};
    // The grid grows with its rows, which gives the list something to scroll when they outgrow the
    // page.
    grid.fitsHeight = true;

    page.slotList = list;
    page.emptyHint = AddEmptyHint(page);
    page.elementPrefab = ObjectTemplate("SkillBookElement");
}

void BuildTab(SceneObject& root)
{
    auto& tab = root.Add<UI::SwitchPageButton>();
    LayoutRect::Of(root).SetSize(TAB_SIZE);
    tab.button = MakeButton(root);
    tab.bg = AddImage(tab, "Picture", AtCenter({}, TAB_SIZE));
}

void AddBook(UI::HomeSkillScreen& screen, Parent page)
{
    // The reverse of the sum in SlotColumns, so the two must change together.
    const float width = static_cast<float>(SlotColumns()) * (BOOK_SLOT.x + SLOT_GAP.x) - SLOT_GAP.x + BOOK_MARGINS;
    // Anchored to the page's top and bottom, so the height is the page's less both margins. With
    // margins of 400 above and 200 below, the book is 600 shorter than the page and its middle
    // moves down by 100.
    const Spot spot{Anchor::BOTTOM, Anchor::TOP, {0, (BOOK_BOTTOM - BOOK_TOP) / 2}, {width, -BOOK_TOP - BOOK_BOTTOM}};
    const LayoutRect& book = AddBox(page, "Book", spot);
    screen.bookTransform = book.Object();

    // Added before the binding, which therefore covers the lower part of the tabs.
    screen.pageButtonHolder = AddRow(book, "Tabs", AtTop({0, TAB_SIZE.y / 2 - 6}), 18).Object();
    AddImage(book, "Binding", Stretched(), "book-open");

    const LayoutRect& sheets = AddBox(book, "Sheets", Stretched(PAGE_INSETS));
    screen.bookVisual = AddBox(sheets, "Pages", Stretched()).Object();
    screen.bookCorner = AddImage(sheets, "Corner", AtBottomRight({-28, 28}, Vector2(62)), "book-corner");
    screen.bookCorner->fill = Fill::FromRight;

    Image& cover = AddImage(book, "Cover", Stretched(), "book-cover");
    // Keeps taps on the closed cover from reaching the cards beneath it.
    cover.blocksPointer = true;
    Hinge(cover);
    AddImage(cover, "Emblem", AtCenter({20, 30}, Vector2(460)), "book-emblem");
    // The emblem is a child of the cover and turns with it.
    screen.bookOutSide = cover.Object();
}

void BuildSkillScreen(UI::HomeSkillScreen& screen)
{
    const LayoutRect& page = FrameScreen(screen, "backdrop/hall");
    // The book comes first, so that the title and the counter are drawn over it.
    AddBook(screen, page);

    screen.heroNameTxt = AddPageTitle(page, {});
    const Bar count = AddBar(page, "Cards", AtTop({0, -PAGE_TITLE_DROP - 72}, {300, 54}), Palette::GOLD.base);
    AddImage(count.trough, "Icon", AtLeft({0, 2}, Vector2(80)), "icon-book");
    screen.countFill = count.fill;
    screen.skillCountTxt = count.text;

    screen.skillPagePrefab = ObjectTemplate("SkillPage");
    screen.pageButtonPrefab = ObjectTemplate("SwitchPageButton");
}

} // namespace

void RegisterSkillBook()
{
    ObjectTemplate::Register("SkillBookElement", BuildBookSlot);
    ObjectTemplate::Register("SkillPage", BuildPage);
    ObjectTemplate::Register("SwitchPageButton", BuildTab);
    RegisterScreen<UI::HomeSkillScreen>(BuildSkillScreen);
}

} // namespace Games::Scripts::App
