/*
 * Lays out one hero's upgrades in a fixed run of slots and scrolls to the first card. A refresh
 * makes the lacking slots, looks up the hero's catalogue entries, fills the slots from the record
 * and only then scrolls, since the target depends on which slots hold cards.
 */
#include "screens/book/SkillPage.h"

#include "data/records/PlayerModel.h"
#include "engine/canvas/Layout.h"
#include "foundation/pool/VelPool.h"
#include "ui/CenteredScroll.h"

#include <algorithm>

namespace Games::Scripts::UI {

void SkillPage::ReFresh(int id)
{
    heroID = id;
    StartAsync(ReFreshAsync());
}

Routine SkillPage::ReFreshAsync()
{
    co_await InitElements();
    soSideUpgrade = SOHeroUpgradeData::Instance()->FindSideUpgrades(heroID);
    soSkillUpgrade = SOHeroUpgradeData::Instance()->FindSkillUpgrades(heroID);
    FillSlots();

    // A page whose only cards lie far down must not pass for an empty one.
    const auto firstCard = std::ranges::find_if(elements, [](const auto& element) { return !element->IsEmpty(); });
    emptyHint->SetActive(firstCard == elements.end());
    // With no card it falls back to the first slot, so `maxSlot` must be at least 1, or `at`
    // throws.
    ScrollTo(firstCard != elements.end() ? **firstCard : *elements.at(0));
}

Routine SkillPage::InitElements()
{
    while (std::ssize(elements) < maxSlot) {
        SpawnEmptySlot();
    }
    co_return;
}

void SkillPage::SpawnEmptySlot()
{
    SkillBookElement& element = VelPool::Spawn(elementPrefab, &slotList->content->Object());
    element.SetEmpty();
    elements.emplace_back(element);
}

void SkillPage::FillSlots() const
{
    // Locked upgrades are skipped below, so a card left from an earlier refresh would otherwise
    // stay in their slots.
    for (const Handle<SkillBookElement>& element : elements) {
        element->SetEmpty();
    }

    HeroData& record = PlayerModel::HeroData();
    std::size_t slot = 0;
    if (soSideUpgrade != nullptr) {
        for (const SOSideData& side : soSideUpgrade->sideData) {
            if (slot < elements.size() && record.IsSideUpgradeUnlocked(heroID, side.id)) {
                elements[slot]->SetSideData(heroID, &side);
            }
            // Counted for locked upgrades too: with three sides, the second locked, slots 0 and 2
            // are filled and the first skill belongs to slot 3.
            ++slot;
        }
    }
    if (soSkillUpgrade != nullptr) {
        for (const SkillRef& skill : soSkillUpgrade->skillData) {
            if (slot < elements.size() && record.IsSkillUpgradeUnlocked(heroID, skill->id)) {
                elements[slot]->SetSkillData(heroID, skill.get());
            }
            ++slot;
        }
    }
}

void SkillPage::ScrollTo(const SkillBookElement& element) const
{
    // Slot positions are read right after this, so the layout must be up to date first.
    Layout::Rebuild(slotList->content->Object());
    // Leftover scrolling would otherwise carry the list away from the new position.
    slotList->StopMovement();
    slotList->SetNormalizedPosition(CenteredScrollPosition(*slotList, element.Object().LocalPosition().y));
}

} // namespace Games::Scripts::UI
