// The way in for currency that is earned at a place: it tells the counter where its items are to set out.
#pragma once

#include "data/records/CurrencyType.h"
#include "foundation/singletons/MonoSingleton.h"

namespace Games::Scripts::UI {

class CurrencyController final : public MonoSingleton<CurrencyController> {
public:
    // Only gold is added to the wallet. A world position is one on the battlefield.
    static void AddCurrency(CurrencyType type, int amount, Vector3 position, bool isWorldSpace);
};

} // namespace Games::Scripts::UI
