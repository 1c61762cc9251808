// The picture of a side upgrade on a card: one row for each face that gains shots. The fewer the rows, the larger they
// are. The battle's cards, the skill book and the unpacked cards each own theirs.
#pragma once

#include "data/upgrades/PlusSideValue.h"
#include "engine/render/Sprite.h"
#include "foundation/Prelude.h"

#include <functional>
#include <vector>

namespace Engine {
class GridLayout;
class Image;
class Label;
} // namespace Engine

namespace Games::Scripts::Core::Battle {

// One row: a face as it is now, and what it gains.
class SideUpgradeDetail final : public Component {
public:
    void SetText(int currentCount, int upgradeCount) const;
    void SetImage(Sprite newBg, Sprite newIcon) const;
    void SetIcon(Sprite newIcon) const;

    Handle<Image> bg;
    Handle<Image> icon;
    Handle<Label> currentCountTxt;
    Handle<Label> upgradeCountTxt;
};

class SideUpgrade final : public Component {
public:
    // With the counts and the icons of that hero's die in the running battle.
    void SetDetail(int heroId, const std::vector<PlusSideValue>& sideDatas) const;
    // For home, where there is no die: each face shows the weapon that belongs on it.
    void SetDetailSkillBook(int heroId, const std::vector<PlusSideValue>& sideDatas) const;

    std::vector<Handle<SideUpgradeDetail>> sideUpgradeDetails;
    Handle<GridLayout> layoutGroup;
    // The grid's spacing for three rows, and for two.
    Vector2 spacing3{25, 45};
    Vector2 spacing2{60, 45};

private:
    struct Face {
        int count = 0;
        Sprite icon;
    };

    void ShowRows(int heroId, const std::vector<PlusSideValue>& sideDatas,
                  const std::function<Face(int)>& faceOf) const;
};

} // namespace Games::Scripts::Core::Battle
