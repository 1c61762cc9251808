// A fight button for the wait between a battle's start and its fight.
#pragma once

#include "engine/signal/Subscriptions.h"
#include "foundation/Prelude.h"

namespace Engine {
class Button;
}

namespace Games::Scripts::Core::Battle {

class ShopGear final : public Component {
public:
    void OnClickFight();

    Handle<Button> FightBtn;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override { _listening.RemoveAll(); }

    void OnStartBattle() const;
    void OnStartFight() const;

    Subscriptions _listening;
};

} // namespace Games::Scripts::Core::Battle
