/*
 * Fills one die face from the hero's data and keeps the id of the weapon found for it, so that a
 * caller can pick out the faces to bounce by weapon.
 */
#include "screens/heroes/DiceSideDetailUI.h"

#include "battle/dice/FaceWeapon.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/looks/SOSpriteGame.h"
#include "engine/tween/Tweens.h"
#include "foundation/helpers/FindBy.h"

namespace Games::Scripts::UI {
namespace {

constexpr float SQUASHED_SCALE = 0.8F;
constexpr float SQUASH_TIME = 0.1F;
constexpr float SPRING_TIME = 0.3F;
constexpr float SPRING_OVERSHOOT = 2.5F;

} // namespace

void DiceSideDetailUI::SetSideData(int sideIndex, int heroId)
{
    if (sideIndex < 1 || sideIndex > DIE_FACES) {
        return;
    }
    _weaponId = Core::Battle::BestUnlockedWeapon(heroId, sideIndex);

    const auto* shots = FindBy(SOHeroDiceData::Instance()->defaultSideCount, &PlusSideValue::sideIndex, sideIndex);
    countTxt->SetText(std::to_string(shots != nullptr ? shots->amount : 0));

    const HeroSprite art = SOSpriteGame::Instance()->ArtOf(heroId);
    weaponIcon->sprite = art.WeaponIcon(_weaponId);
    bg->sprite = art.diceSideIcon;
}

void DiceSideDetailUI::PlayBounceAnimation()
{
    _bounceTween.Kill();
    // A bounce that is cut short leaves the scale part-way, so each one starts again from 1.
    Object().SetLocalScale(1);
    _bounceTween = Tweens::Scale(Object(), SQUASHED_SCALE, SQUASH_TIME).Unscaled().OnComplete([this] {
        // Kept in the same field as the squash, so that a later bounce can kill either half.
        _bounceTween = Tweens::Scale(Object(), 1, SPRING_TIME).SetEase(Ease::OutBack, SPRING_OVERSHOOT);
    });
}

} // namespace Games::Scripts::UI
