#include "screens/book/SkillPage.h"

#include "data/records/PlayerModel.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "engine/canvas/Layout.h"
#include "foundation/pool/VelPool.h"

#include <algorithm>

namespace Games::Scripts::UI {

void SkillPage::ReFresh(int id)
{
    heroID = id;
    InitElements();
    FillSlots();

    // A page whose only cards lie far down must not pass for an empty one.
    const auto firstCard = std::ranges::find_if(elements, [](const auto& element) { return !element->IsEmpty(); });
    emptyHint->SetActive(firstCard == elements.end());
    ScrollTo(firstCard != elements.end() ? **firstCard : *elements.at(0));
}

void SkillPage::InitElements()
{
    while (std::ssize(elements) < maxSlot) {
        SpawnEmptySlot();
    }
}

void SkillPage::SpawnEmptySlot()
{
    SkillBookElement& element = VelPool::Spawn(elementPrefab, &slotList->content->Object());
    element.SetEmpty();
    elements.emplace_back(element);
}

void SkillPage::FillSlots() const
{
    for (const Handle<SkillBookElement>& element : elements) {
        element->SetEmpty();
    }

    HeroData& record = PlayerModel::HeroData();
    std::size_t slot = 0;
    if (const SOSideUpgrade* sides = SOHeroUpgradeData::Instance()->FindSideUpgrades(heroID)) {
        for (const SOSideData& side : sides->sideData) {
            if (slot < elements.size() && record.IsSideUpgradeUnlocked(heroID, side.id)) {
                elements[slot]->SetSideData(heroID, &side);
            }
            ++slot;
        }
    }
    if (const SOSkillUpgrade* skills = SOHeroUpgradeData::Instance()->FindSkillUpgrades(heroID)) {
        for (const SkillRef& skill : skills->skillData) {
            if (slot < elements.size() && record.IsSkillUpgradeUnlocked(heroID, skill->id)) {
                elements[slot]->SetSkillData(heroID, skill.get());
            }
            ++slot;
        }
    }
}

// Brings the slot as near to the middle of the page as the list can go.
void SkillPage::ScrollTo(const SkillBookElement& element) const
{
    const LayoutRect& content = *slotList->content;
    Layout::Rebuild(content.Object());

    const float viewHeight = slotList->Viewport().Size().y;
    const float range = content.Size().y - viewHeight;
    const float depth = content.LocalRect().max.y - element.Object().LocalPosition().y;
    slotList->StopMovement();
    slotList->SetNormalizedPosition(range > 0 ? 1 - std::clamp((depth - viewHeight / 2) / range, 0.0F, 1.0F) : 1);
}

} // namespace Games::Scripts::UI
