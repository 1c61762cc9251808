// One card of the upgrade popup, which owns it. It only shows an upgrade; the popup decides which, and what a tap does.
#pragma once

#include "battle/upgrades/UpgradeWeight.h"
#include "data/upgrades/PlusSideValue.h"
#include "engine/render/Sprite.h"
#include "foundation/Prelude.h"

#include <vector>

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Games::Scripts::SOData {
class SOSkillData;
}

namespace Games::Scripts::Core::Battle {

class CooldownUpgrade;
class NewHeroUpgrade;
class SideUpgrade;
class SpecialUpgrade;

// Shows the first `level` of a card's stars, and hides the others.
void ShowStars(const std::vector<Handle<Image>>& stars, int level);

class UpgradeCard final : public Component {
public:
    // Shows the picture of that kind alone.
    void ActivateUpgrade(UpgradeType type) const;
    void SetStar(int level) const;

    void SetSideUpgrade(int heroId, std::string_view title, std::string_view description, int level,
                        const std::vector<PlusSideValue>& data) const;
    void SetSpecialUpgrade(int heroId, const SOData::SOSkillData& selectedSkill, int level) const;
    void SetNewHero(int heroId) const;
    // Whose card it is: the background and the portrait.
    void SetOwner(int heroId) const;
    void SetBg(Sprite sprite) const;

    Handle<Button> btnUpgrade;
    Handle<Image> bg;
    Handle<Image> portrait;
    Handle<Label> titleTxt;
    Handle<Label> descriptionTxt;
    // The cooldown's two words have the room to be larger than a description.
    float descriptionSize = 34;
    float cooldownTextSize = 50;
    std::vector<Handle<Image>> stars;
    // What the stars sit on. A card without stars goes without it.
    Handle<SceneObject> starStrip;

    Handle<SideUpgrade> sideUpgrade;
    Handle<SpecialUpgrade> specialUpgrade;
    Handle<NewHeroUpgrade> newHero;
    Handle<CooldownUpgrade> coolDown;
};

} // namespace Games::Scripts::Core::Battle
