// The popup behind the HUD's settings button: music and sound on or off, back to the battle, or home without a reward.
// The battle stands still while it is open.
#pragma once

#include "engine/canvas/Button.h"
#include "ui/selection/CustomSelectButton.h"
#include "ui/views/UIPopup.h"

namespace Games::Scripts::UI::Popups {

class SettingPopup final : public UIPopup<SettingPopup> {
public:
    // Pauses the battle at once, and opens the popup when no other interruption is in the way.
    static void Request();

    void OnOpen() override;
    void OnClose(Callback onComplete) override;
    // Has the toggles show the stored settings.
    void ShowViews() const;

    Handle<Button> btnClose;
    Handle<Button> btnEndGame;
    Handle<Button> btnResume;
    Handle<CustomSelectButton> musicBtn;
    Handle<CustomSelectButton> soundBtn;

private:
    void WhenStarted() override;
    void Update() override;

    void OnChangeMusic() const;
    void OnChangeSound() const;
    void OnEndGameClick();
    void OnCloseClick() { Close(); }
};

} // namespace Games::Scripts::UI::Popups
