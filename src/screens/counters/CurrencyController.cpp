/*
 * Passes the place where currency was earned to its counter, converted for the canvas if need be,
 * and then pays gold into the wallet.
 */
#include "screens/counters/CurrencyController.h"

#include "battle/camera/CameraController.h"
#include "data/Prelude.h"
#include "data/records/PlayerModel.h"
#include "screens/counters/CurrencyManagerUI.h"

namespace Games::Scripts::UI {

void CurrencyController::AddCurrency(CurrencyType type, int amount, Vector3 position, bool isWorldSpace)
{
    if (isWorldSpace) {
        position = Core::Battle::CameraController::WorldToUILocalPosition(position);
    }

    const CurrencyManagerUI::ViewsByType& counters = CurrencyManagerUI::Instance().PCurrencies();
    // A currency without a counter is passed over.
    if (const auto counter = counters.find(type); counter != counters.end()) {
        counter->second->SetPosSpawnEffect(position, isWorldSpace);
    }
    // The counter has its position by now, ready for whatever the payment sets off.
    if (type == CurrencyType::Gold) {
        PlayerModel::CurrencyData().Add(type, amount);
    }
}

} // namespace Games::Scripts::UI
