#include "screens/heroes/HeroListLayout.h"

#include <algorithm>

namespace Games::Scripts::UI {
namespace {

auto CountCards(const GridLayout& grid)
{
    return std::ranges::count_if(grid.Object().Children(), [](const auto& card) { return card->IsActiveSelf(); });
}

} // namespace

void HeroListLayout::LateUpdate()
{
    const bool isFew = CountCards(*unlockedGrid) <= largeColumns;
    unlockedGrid->cellSize = isFew ? largeCell : lockedGrid->cellSize;
    unlockedGrid->columns = isFew ? largeColumns : lockedGrid->columns;
    lockedHeading->SetActive(CountCards(*lockedGrid) > 0);
}

} // namespace Games::Scripts::UI
