// Marks its object, for as long as it is enabled, as a place that coins or stars fly to.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

enum class DestinationType { CoinPoint = 0, StarPoint = 1 };

class DestinationPoint final : public Component {
public:
    // In the order in which they were enabled; null when there is none.
    static SceneObject* GetFirstDestination(DestinationType type);
    static SceneObject* GetLastDestination(DestinationType type);
    static bool HasDestination(DestinationType type);

    DestinationType pointType = DestinationType::CoinPoint;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Games::Scripts::UI
