// The screens and popups that the battle opens but does not know. The game connects them when it is put together;
// until then a battle runs without any.
#pragma once

#include <functional>
#include <memory>

namespace Games::Scripts::Core::Battle {

struct BattleScore {
    int level = 0;
    // The share of the level's enemies that were slain.
    float killFraction = 0;
};

class IBattleScreens {
public:
    // To be called when the popup has opened.
    using ScoreReader = std::function<BattleScore()>;

    virtual ~IBattleScreens() = default;

    virtual void PreloadGameplayScreen() = 0;
    // Both open behind the flash transition and are remembered in the history.
    virtual void OpenHomeScreen() = 0;
    virtual void OpenGameplayScreen() = 0;

    // The battle is held for `PauseReason::Revive` by then; the popup releases it when it closes.
    virtual void OpenRevivePopup(ScoreReader readScore) = 0;
    virtual void OpenLoseResult(ScoreReader readScore) = 0;
    virtual void OpenWinResult(int level) = 0;
};

namespace BattleScreens {

void Connect(std::unique_ptr<IBattleScreens> screens);
// Null while none are connected.
IBattleScreens* Find();

} // namespace BattleScreens
} // namespace Games::Scripts::Core::Battle
