// One slot of a skill-book page, which keeps it: empty, or the card of a side upgrade or a skill, whose next level is
// bought with skill bottles.
#pragma once

#include "battle/upgrades/SideUpgrade.h"
#include "data/records/CurrencyType.h"
#include "data/upgrades/SOSideData.h"
#include "data/upgrades/SOSkillData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/effects/ParticleEffect.h"

namespace Games::Scripts::UI {

class SkillBookElement final : public Component {
public:
    void SetEmpty();
    bool IsEmpty() const { return emptyBG->IsActiveSelf(); }

    // The data belongs to the upgrade catalogue.
    void SetSideData(int id, const SOSideData* side);
    void SetSkillData(int id, const SOSkillData* skill);
    void UpdateView();

    // The card, with the rest of its face under it.
    Handle<Image> bg;
    Handle<Label> Title;
    std::vector<Handle<Image>> stars;
    // Its parent is the whole price, for which `freeTag` stands in when a level costs nothing.
    Handle<Label> priceTxt;
    Handle<SceneObject> freeTag;
    Color noMoneyColor{1, 0, 0, 1};
    Handle<Core::Battle::SideUpgrade> sideUpgrade;
    Handle<Image> skillImg;
    Handle<SceneObject> maxedOut;
    Handle<Button> upgradeButton;
    Handle<ParticleEffect> upgradeVFX;
    Handle<Label> description;
    Handle<SceneObject> emptyBG;

    int heroId = 0;
    const SOSideData* sideData = nullptr;
    const SOSkillData* skillData = nullptr;
    bool isSpecial = false;

private:
    void WhenCreated() override;

    void ShowSide(const SOSideData& side);
    void ShowSkill(const SOSkillData& skill);
    void ShowLevel(int level, std::size_t levelCount, int price);
    void TintPrice() const;
    void Upgrade(int level);

    int _price = 0;
};

} // namespace Games::Scripts::UI
