// A home layout without the screen framework: one panel between battles and another during them. It acts only in a
// scene that holds it, which the main scene does not.
#pragma once

#include "engine/canvas/UiGroup.h"
#include "engine/signal/Subscriptions.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class HomeScreen final : public Component {
public:
    void GotoBattle();

    Handle<UiGroup> waitBattleScreen;
    Handle<UiGroup> battleScreen;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void OnBeginStartBattle(int level);
    void OnEndBattle();
    void ShowPanel(bool isInBattle) const;

    Subscriptions _subscriptions;
};

} // namespace Games::Scripts::UI
