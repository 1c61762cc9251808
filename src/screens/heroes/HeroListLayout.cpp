/*
 * Recounts the active cards of both grids at every late update and fits the unlocked grid to the
 * count.
 */
#include "screens/heroes/HeroListLayout.h"

#include <algorithm>

namespace Games::Scripts::UI {
namespace {

int CountCards(const GridLayout& grid)
{
    const auto isShown = [](const SceneObject& card) { return card.IsActiveSelf(); };
    return static_cast<int>(std::ranges::count_if(grid.Object().Children(), isShown));
}

} // namespace

void HeroListLayout::LateUpdate()
{
    const auto arrange = [this](Vector2 cell, int columns) {
        unlockedGrid->cellSize = cell;
        unlockedGrid->columns = columns;
    };
    const int count = CountCards(*unlockedGrid);
    if (count <= largeColumns) {
        arrange(largeCell, largeColumns);
    } else if (count == lockedGrid->columns + 1) {
        arrange(narrowCell, count);
    } else {
        arrange(lockedGrid->cellSize, lockedGrid->columns);
    }
    lockedHeading->SetActive(CountCards(*lockedGrid) > 0);
}

} // namespace Games::Scripts::UI
