// The offer that follows the castle's first fall in a battle: revive it and fight on, or give up and take the loss. The
// battle stands still while it is open.
#pragma once

#include "engine/canvas/Button.h"
#include "ui/views/UIPopup.h"

namespace Games::Scripts::UI::Popups {

class RevivePopup final : public UIPopup<RevivePopup> {
public:
    // What the result is told if the player gives up: the level and the share of its enemies slain.
    void InitData(int level, float percentage);

    void OnOpen() override;
    void OnClose(Callback onComplete) override;

    Handle<SceneObject> content;
    // Gives up.
    Handle<Button> ContinueBtn;
    // Revives.
    Handle<Button> RewardBtn;

private:
    void WhenStarted() override;

    void OnClickRewardBtn();
    void GiveUp(int level, float percentage);
    void SetButtonsInteractable(bool interactable) const;
};

} // namespace Games::Scripts::UI::Popups
