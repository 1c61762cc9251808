// The prize of a won battle: a row of face-down cards, each a side upgrade or a skill of one of the player's heroes.
// The one that is flipped is unlocked for good, and the game then goes home.
#pragma once

#include "data/upgrades/SOHeroUpgradeData.h"
#include "engine/animation/AnimationStateMachine.h"
#include "ui/views/UIPopup.h"

namespace Games::Scripts::UI::Popups {

class UnpackedCard;

class UnpackCardPopup final : public UIPopup<UnpackCardPopup> {
public:
    static constexpr const char* OPEN_STATE = "Open";

    static bool IsSkillAllowedForUnlockedWeapons(int heroId, const SOSkillData* skill);
    // Of each set, the skills that an unlocked weapon would carry. A set with none is left out.
    static std::vector<SOSkillUpgrade>
    BuildSkillPoolFilteredByWeapons(const std::vector<const SOSkillUpgrade*>& unlocked);

    void OnOpen() override;
    // Leaves the flipped card on show for a while, then closes and goes home.
    void CallClose();

    std::vector<Handle<UnpackedCard>> cards;
    // With a state named `OPEN_STATE`, for whose length the cards take no taps.
    Handle<AnimationStateMachine> animator;

private:
    void DealSide(UnpackedCard& card, const SOSideUpgrade& set);
    void DealSkill(UnpackedCard& card, const SOSkillUpgrade& set);
    Routine ActivateCardsAfter(float seconds) const;
    Routine GoHomeAfter(float seconds);
    void GoHome();
};

} // namespace Games::Scripts::UI::Popups
