// One hero's page of the skill book, which keeps it. Its slots follow the catalogue, side upgrades before skills, and a
// card that has not been won yet keeps its place as an empty slot.
#pragma once

#include "data/upgrades/SOHeroUpgradeData.h"
#include "engine/canvas/ScrollView.h"
#include "screens/book/SkillBookElement.h"

namespace Games::Scripts::UI {

class SkillPage final : public Component {
public:
    void ReFresh(int id);
    // Makes the slots that are lacking, within the frame.
    Routine InitElements();
    void SpawnEmptySlot();

    int heroID = 1;
    std::vector<Handle<SkillBookElement>> elements;
    Template<SkillBookElement> elementPrefab;
    // The hero's part of the catalogue. Either is null when the hero has none.
    const SOSideUpgrade* soSideUpgrade = nullptr;
    const SOSkillUpgrade* soSkillUpgrade = nullptr;
    int maxSlot = 12;

    // The slots are the children of its content.
    Handle<ScrollView> slotList;
    // Shown while the page holds no card.
    Handle<SceneObject> emptyHint;

private:
    Routine ReFreshAsync();
    void FillSlots() const;
    void ScrollTo(const SkillBookElement& element) const;
};

} // namespace Games::Scripts::UI
