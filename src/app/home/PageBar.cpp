/*
 * Builds the page bar from the PAGES table: first a ground, then a row of buttons, each with an
 * icon, a title and an upgrade badge, handed to HomePageManager in table order. The manager's own
 * defaults decide which page counts as current at the start and how large the buttons are.
 * PageButtonTarget later searches the finished bar for a page's icon.
 */
#include "app/home/PageBar.h"

#include "app/kit/Kit.h"
#include "screens/home/HomePageManager.h"

#include <array>
#include <stdexcept>

namespace Games::Scripts::App {
namespace {

using namespace Kit;
using UI::HomePage;

struct Page {
    HomePage page;
    const char* title;
    const char* icon;
};

constexpr std::array<Page, 5> PAGES{{
    {HomePage::Shop, "Shop", "icon-shop"},
    {HomePage::Hero, "Hero", "icon-hero"},
    {HomePage::Fight, "Fight", "icon-swords"},
    {HomePage::Skill, "Skill", "icon-book"},
    {HomePage::Tower, "Tower", "icon-tower"},
}};

constexpr Vector2 ICON_SIZE{152};
constexpr Color CLOSED_TINT = Color::Hex(0xA9A3D9);
// How far the bar's ground runs on past the safe area, for a device that keeps an edge of the screen to itself.
constexpr float OVERHANG = 400;

// A tablet is wider than the buttons, and the bar runs on beside them.
void AddGround(Parent safeArea)
{
    // Reaches from 399 units below the safe area to 1 above its lower edge, so that no seam shows
    // under the ground. The negative margin widens it by 400 on both sides.
    AddTint(safeArea, "Foot", AcrossBottom(-OVERHANG / 2 + 1, OVERHANG, -OVERHANG), Palette::NIGHT.shade);
    AddImage(safeArea, "Ground", AcrossBottom(PAGE_BAR_HEIGHT / 2, PAGE_BAR_HEIGHT, -OVERHANG), "page-tab")
        .blocksPointer = true;
    AddTint(safeArea, "Rim", AcrossBottom(PAGE_BAR_HEIGHT + 1, 6, -OVERHANG), Palette::INK);
}

UI::HomePageButton& AddPageButton(Parent row, const Page& page, Vector2 size)
{
    const Image& tab = AddImage(row, page.title, AtCenter({}, size), "page-tab");
    auto& item = tab.Object().Add<UI::HomePageButton>();
    item.homePage = page.page;
    item.button = MakeButton(tab);
    item.icon = AddImage(tab, "Icon", AtCenter({}, ICON_SIZE), page.icon);
    item.title = AddLabel(tab, "Title", AcrossBottom(52, 70, 12), page.title, Text::HEADING);
    item.upgradeableIcon = AddBadge(tab, Badge::Upgrade, AtCenter({54, 68}, {68, 68}));
    item.upgradeableIcon->SetActive(false);

    if (page.page == HomePage::Shop) {
        item.icon->color = CLOSED_TINT;
        // A child of the icon, so it moves and scales along with it.
        AddImage(*item.icon, "Padlock", AtCenter({38, -32}, {88, 88}), "icon-lock");
    }
    return item;
}

} // namespace

void AddPageBar(const Stage& stage)
{
    LayoutRect& safeArea = AddSafeArea(stage.pageBar, "HomePageManager");
    auto& bar = safeArea.Add<UI::HomePageManager>();
    bar.cg = safeArea.Add<UiGroup>();
    bar.selectedIconOffset = {0, 58};
    bar.selectedIconScale = Vector3(1.32F);
    bar.selectedButtonSprite = MenuSprite("page-tab-selected");
    bar.unselectedButtonSprite = MenuSprite("page-tab");

    AddGround(safeArea);
    const RowLayout& row = AddRow(safeArea, "Pages", AcrossBottom(PAGE_BAR_HEIGHT / 2, PAGE_BAR_HEIGHT), 0);
    for (const Page& page : PAGES) {
        // Only the size differs at the start: every button is built with the plain sprite, and the
        // current page's button gets the selected size, so that the row is laid out for it at
        // once.
        const bool isFirstPage = page.page == bar.currentPage;
        bar.homePageButtons.emplace_back(
            AddPageButton(row, page, isFirstPage ? bar.selectedButtonSize : bar.buttonSize));
    }
}

SceneObject& PageButtonTarget(const Stage& stage, HomePage page)
{
    // Inactive buttons count too, so the lookup also works while the bar is hidden.
    for (const auto* item : stage.pageBar.Object().FindAllInChildren<UI::HomePageButton>(Search::IncludeInactive)) {
        if (item->homePage == page) {
            return item->icon->Object();
        }
    }
    // Also reached when the page has no entry in PAGES.
    throw std::logic_error("the page bar has not been added yet");
}

} // namespace Games::Scripts::App
