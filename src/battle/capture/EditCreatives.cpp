/*
 * Feeds hand-set values to the campaign and the spawner: the enemy's id through a callback, the
 * arc directly, when this is enabled or told of a change.
 */
#include "battle/capture/EditCreatives.h"

#include "battle/control/BattleController.h"
#include "battle/spawning/SpawnCharacterInBattle.h"
#include "data/campaign/SOCampaign.h"

namespace Games::Scripts::Core::Battle {

void EditCreatives::WhenCreated()
{
    SOCampaign::ConnectCaptureTool([tool = Handle<EditCreatives>(this)] {
        // An empty handle or an unset `OnceId` gives no id.
        return tool && tool->OnceId ? std::optional(tool->idEnemy) : std::nullopt;
    });
}

void EditCreatives::OnChangedAngle() const
{
    BattleController::SpawnObjInBattle().SetAngle(startAngle, endAngle);
}

void EditCreatives::SetShopShown(bool isShown) const
{
    for (const Handle<SceneObject>& object : objShop) {
        object->SetActive(isShown);
    }
}

} // namespace Games::Scripts::Core::Battle
