/*
 * Lays out the face of an upgrade card and hands back references to its parts, for the caller to
 * fill in. The picture window holds two alternatives on the same spot, the rows of die faces and
 * the skill icon, and both are built whatever the card will show. Positions are worked out from
 * the card's edges, so a shorter card loses height in the window and nowhere else.
 */
#include "app/upgrades/CardFace.h"

namespace Games::Scripts::App {

using namespace Core::Battle;
using namespace Kit;

namespace {

// The areas that the card sprites leave.
constexpr Insets WINDOW{26, 116, 26, 336};
constexpr float PANEL_Y = 152;
constexpr Vector2 PANEL_SIZE{276, 226};
constexpr float STARS_Y = 306;

constexpr int MOST_ROWS = 3;
constexpr Vector2 ROWS_SIZE{280, 300};
// Before the rows are scaled up to fill the window.
constexpr Vector2 ROW_SIZE{136, 72};

SideUpgradeDetail& AddFaceRow(Parent parent, FaceCounts counts)
{
    const bool hasCount = counts == FaceCounts::Shown;
    auto& row = AddBox(parent, "Row", AtCenter({}, ROW_SIZE)).Add<SideUpgradeDetail>();

    row.bg = AddImage(row, "Face", AtLeft({ROW_SIZE.y / 2, 0}, Vector2(ROW_SIZE.y)));
    // With a count the weapon is smaller and sits up and to the left, which leaves the lower right
    // corner to the number.
    row.icon = AddImage(*row.bg, "Weapon", hasCount ? AtCenter({-5, 8}, {46, 46}) : AtCenter({0, 3}, {52, 52}));
    row.currentCountTxt =
        AddLabel(*row.bg, "Count", AtCenter({1, -11}, {54, 36}), {}, Text::LABEL.Sized(27).Aligned(Anchor::RIGHT));
    // The label is made in either case and only switched off, so that the row's pointer to it is
    // always set.
    row.currentCountTxt->Object().SetActive(hasCount);
    row.upgradeCountTxt =
        AddLabel(row, "Gain", AtRight({-31, 1}, {62, 50}), {}, Text::LABEL.Sized(38).In(Palette::GREEN.light));
    return row;
}

} // namespace

SideUpgrade& AddFaceRows(Parent parent, Spot spot, FaceCounts counts)
{
    GridLayout& grid = AddGrid(parent, "FaceRows", spot.OrSized(ROWS_SIZE), ROW_SIZE, {}, 1);
    auto& rows = grid.Object().Add<SideUpgrade>();
    rows.layoutGroup = grid;
    rows.spacing2 = {0, 64};
    // Before any scaling, three rows of 72 with two gaps of 26 come to 268, which fits the 300 of
    // ROWS_SIZE.
    rows.spacing3 = {0, 26};
    for (int i = 0; i < MOST_ROWS; ++i) {
        rows.sideUpgradeDetails.emplace_back(AddFaceRow(rows, counts));
    }
    return rows;
}

CardFace AddCardFace(Parent parent, std::string name, Spot spot, FaceCounts counts)
{
    Image& bg = AddImage(parent, std::move(name), spot.OrSized(CARD_SIZE), "card-archer");
    Label& title = AddLabel(bg, "Title", AcrossTop(-68, 64, 22), {}, Text::LABEL.Sized(42));

    LayoutRect& window = AddBox(bg, "Window", Stretched(WINDOW));
    SideUpgrade& rows = AddFaceRows(window, {}, counts);
    // Only ever shrinks the rows. At the full height of 760 the window keeps 760 - 116 - 336 =
    // 308, so the scale stays 1; at 620 it keeps 168, and the scale is 0.56.
    rows.Object().SetLocalScale(std::min(1.0F, window.Size().y / ROWS_SIZE.y));
    auto& skill = AddBox(window, "Skill", Stretched()).Add<SpecialUpgrade>();
    skill.icon = AddImage(skill, "Icon", Stretched(Insets::Symmetric(18, 4)));

    LayoutRect& panel = AddBox(bg, "Panel", AtBottom({0, PANEL_Y}, PANEL_SIZE));
    return {.bg = bg,
            .title = title,
            .window = window,
            .panel = panel,
            .stars = AddStars(bg, "Stars", AtBottom({0, STARS_Y}, {0, 58})),
            .sideUpgrade = rows,
            .specialUpgrade = skill,
            .description = AddLabel(panel, "Description", Stretched(Insets::Symmetric(4, 0)), {}, Text::BODY)};
}

} // namespace Games::Scripts::App
