/*
 * Fills the rows of a card's side upgrade from a list of faces and the shots that each gains. The
 * two public entries of the picture differ only in where a face's count and icon come from. Each
 * passes that as a function to one shared routine, which sizes, shows and fills the rows. Rows
 * beyond the list are hidden and keep what they showed before.
 */
#include "battle/upgrades/SideUpgrade.h"

#include "battle/dice/FaceWeapon.h"
#include "battle/heroes/HeroSlot.h"
#include "battle/heroes/HeroSlotController.h"
#include "data/Prelude.h"
#include "data/looks/SOSpriteGame.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Layout.h"

namespace Games::Scripts::Core::Battle {
namespace {

// The index is capped at the last entry, so five rows use entry 3 and get 1.3, as three do.
float RowScale(std::size_t rowCount)
{
    // For no row, one, two, and three or more.
    constexpr std::array SCALES{2.0F, 2.0F, 1.7F, 1.3F};
    return SCALES[std::min(rowCount, SCALES.size() - 1)];
}

} // namespace

void SideUpgradeDetail::SetText(int currentCount, int upgradeCount) const
{
    currentCountTxt->SetText(std::to_string(currentCount));
    upgradeCountTxt->SetText("+" + std::to_string(upgradeCount));
}

void SideUpgradeDetail::SetImage(Sprite newBg, Sprite newIcon) const
{
    bg->sprite = newBg;
    SetIcon(newIcon);
}

void SideUpgradeDetail::SetIcon(Sprite newIcon) const
{
    icon->sprite = newIcon;
}

void SideUpgrade::SetDetail(int heroId, const std::vector<PlusSideValue>& sideDatas) const
{
    // The hero must stand in a slot, since the handle is used unchecked for each face. Capturing
    // it by reference is fine because ShowRows calls the function before it returns.
    const Handle<HeroSlot> slot = HeroSlotController::Instance().FindSlot(heroId);
    ShowRows(heroId, sideDatas,
             [&slot](int face) { return Face{slot->GetDiceSideCount(face), slot->GetDiceSideIcon(face)}; });
}

void SideUpgrade::SetDetailSkillBook(int heroId, const std::vector<PlusSideValue>& sideDatas) const
{
    const HeroSprite art = SOSpriteGame::Instance()->ArtOf(heroId);
    // The count is fixed at 0, so a gain of 2 reads "0" and "+2".
    ShowRows(heroId, sideDatas, [&art](int face) { return Face{0, art.WeaponIcon(WeaponOfFace(face))}; });
}

void SideUpgrade::ShowRows(int heroId, const std::vector<PlusSideValue>& sideDatas,
                           const std::function<Face(int)>& faceOf) const
{
    const Sprite blankFace = SOSpriteGame::Instance()->ArtOf(heroId).diceSideIcon;
    // Every count other than two takes the spacing for three.
    layoutGroup->spacing = sideDatas.size() == 2 ? spacing2 : spacing3;

    for (std::size_t i = 0; i < sideUpgradeDetails.size(); ++i) {
        const SideUpgradeDetail& row = *sideUpgradeDetails[i];
        row.Object().SetLocalScale(RowScale(sideDatas.size()));
        row.Object().SetActive(i < sideDatas.size());
        // The check keeps `sideDatas[i]` in range. Entries beyond the number of rows are not
        // shown.
        if (i < sideDatas.size()) {
            const Face face = faceOf(sideDatas[i].sideIndex);
            row.SetText(face.count, sideDatas[i].amount);
            row.SetImage(blankFace, face.icon);
        }
    }
}

} // namespace Games::Scripts::Core::Battle
