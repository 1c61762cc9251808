// Presents a hero who has just been unlocked. The page bar is hidden for as long as it is open.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "ui/views/UIPopup.h"

namespace Games::Scripts::UI::Popups {

class NewHeroPopup final : public UIPopup<NewHeroPopup> {
public:
    // The close button works once the hero has popped in.
    void OnOpen() override;

    // `onComplete` runs when the close button is tapped, in place of any given before.
    void SetUp(Sprite sprite, Callback onComplete);
    void OnCloseButton();

    Handle<Image> heroIcon;
    Handle<Label> heroNameTxt;
    Handle<Button> closeButton;

private:
    Tween _popIn;
};

} // namespace Games::Scripts::UI::Popups
