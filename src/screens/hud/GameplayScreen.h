// The screen of a running battle. It keeps the wave counter up to date, and the settings button out of reach while an
// upgrade is being chosen or claimed.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/signal/Subscriptions.h"
#include "ui/views/UIView.h"

namespace Games::Scripts::UI {

class GameplayScreen final : public UIView<GameplayScreen> {
public:
    using UIView::Open;
    static void Open(bool remember, bool useTransition) { OpenViewAsync({}, remember, useTransition); }
    static GameplayScreen* Get() { return GetView(); }

    void OnOpen() override;
    void OnClose(Callback onComplete) override;

    Handle<Label> waveTxt;
    Handle<Image> waveProgressImage;
    Handle<Button> openSettingBtn;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void BindButtons();
    void UnbindButtons() const;
    void BindSignals();
    void UnbindSignals() { _listening.RemoveAll(); }

    // A battle starts before this screen opens, so these two find nothing to do.
    void OnStartBattle() const {}
    void OnBeginStartBattle(int /*level*/) const {}
    void OnNewWave() const { RefreshWave(); }
    void RefreshWave() const;
    void OnSelectingUpgrade() const;
    void OnDoneUpgrade() const { RefreshSettingButton(); }
    void RefreshSettingButton() const;
    static void OnClickOpenSettingBtn();

    Subscriptions _listening;
};

} // namespace Games::Scripts::UI
