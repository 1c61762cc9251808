/*
 * Fills in a card's face at the player's current level, hides it under the back, and turns it over
 * on a tap. Dealing sets `isSpecial`, lays the card down, which resets what an earlier flip left
 * and picks the matching icon widget, and then writes the texts. The listener added afterwards
 * runs the owner's callback before the turn starts.
 */
#include "screens/unpack/UnpackedCard.h"

#include "battle/upgrades/CardPictures.h"
#include "battle/upgrades/SideUpgrade.h"
#include "battle/upgrades/UpgradeCard.h"
#include "data/looks/SOSpriteGame.h"
#include "data/records/PlayerModel.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "engine/tween/Tweens.h"

namespace Games::Scripts::UI::Popups {
namespace {

constexpr Vector3 EDGE_ON{0, 90, 0};

} // namespace

void UnpackedCard::SetSideData(int heroId, const SOSideData& side)
{
    isSpecial = false;
    SetUpSideUpgrade(heroId, side);
}

void UnpackedCard::SetSpecialData(int heroId, int specialId)
{
    // Must be set before the card is laid down, because `LayFaceDown` reads it to choose between
    // the two upgrade widgets.
    isSpecial = true;
    SetUpSpecial(heroId, specialId);
}

void UnpackedCard::SetUpSideUpgrade(int heroId, const SOSideData& sideData)
{
    const int level = PlayerModel::HeroData().GetSideUpgradeLevel(heroId, sideData.id);
    LayFaceDown(heroId, level);

    const std::vector<PlusSideValue>* values = sideData.GetValues(level);
    // No values for this level means an empty list, so the widget is still set up for the hero.
    sideUpgrade->SetDetailSkillBook(heroId, values != nullptr ? *values : std::vector<PlusSideValue>{});
    Title->SetText(sideData.title);
    description->SetText(sideData.description);
}

void UnpackedCard::SetUpSpecial(int heroId, int specialId)
{
    const int level = PlayerModel::HeroData().GetSkillUpgradeLevel(heroId, specialId);
    LayFaceDown(heroId, level);

    if (const SOSkillData* skill = SOHeroUpgradeData::Instance()->GetSkillById(heroId, specialId)) {
        specialUpgrade->SetIcon(skill->skillIcon);
        Title->SetText(skill->title);
        description->SetText(skill->GetSkillDescription(level));
    }
}

void UnpackedCard::LayFaceDown(int heroId, int level)
{
    // A turn still running would go on rotating the card, and its halfway step would take the back
    // away again.
    _flip.Kill();
    backFace->Object().SetActive(true);
    Object().SetLocalRotation({});

    bg->sprite = SOSpriteGame::Instance()->ArtOf(heroId).cardBG;
    sideUpgrade->Object().SetActive(!isSpecial);
    specialUpgrade->Object().SetActive(isSpecial);
    Core::Battle::ShowStars(stars, level);
}

void UnpackedCard::AddListenerButton(Callback onFlip, const Callback& /*onComplete*/)
{
    // A card that is dealt again would otherwise also unlock what it showed before.
    chooseButton->onClick.RemoveAllListeners();
    chooseButton->onClick.AddListener(this, [this, onFlip = std::move(onFlip)] {
        InvokeIfSet(onFlip);
        DisableButton();
        Flip();
    });
}

void UnpackedCard::Flip()
{
    // The card jumps half a turn while it is seen edge-on, so that its face comes up unmirrored.
    const auto reveal = [this] {
        backFace->Object().SetActive(false);
        // The first half ends at 90 degrees and the second starts at -90, so the card keeps
        // turning the same way and comes to rest at 0. With a duration of 1, the swap falls at
        // half a second.
        Object().SetLocalEulerAngles(-EDGE_ON);
    };
    _flip = Sequence(*this);
    _flip.Append(Tweens::LocalRotate(Object(), EDGE_ON, flipDuration / 2).SetEase(Ease::InQuad))
        .AppendCallback(reveal)
        .Append(Tweens::LocalRotate(Object(), Vector3(0), flipDuration / 2));
}

} // namespace Games::Scripts::UI::Popups
