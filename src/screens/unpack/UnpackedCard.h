// One face-down card of the unpack popup, which owns it. Its face is filled in under its back, and a tap turns it over.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"
#include "ui/Callback.h"

namespace Games::Scripts::SOData {
struct SOSideData;
}

namespace Games::Scripts::Core::Battle {
class SideUpgrade;
class SpecialUpgrade;
} // namespace Games::Scripts::Core::Battle

namespace Games::Scripts::UI::Popups {

class UnpackedCard final : public Component {
public:
    // Both lay the card face down, and show the upgrade at the level that the player has.
    void SetSideData(int heroId, const SOData::SOSideData& side);
    void SetSpecialData(int heroId, int specialId);

    void DisableButton() const { chooseButton->SetInteractable(false); }
    void ActiveButton() const { chooseButton->SetInteractable(true); }
    // Replaces what a tap does before the card turns. Nothing is told of the end of the turn.
    void AddListenerButton(Callback onFlip, const Callback& onComplete = {});

    Handle<Image> backFace;
    Handle<Image> bg;
    Handle<Label> Title;
    std::vector<Handle<Image>> stars;
    Handle<Core::Battle::SideUpgrade> sideUpgrade;
    Handle<Core::Battle::SpecialUpgrade> specialUpgrade;
    Handle<Button> chooseButton;
    Handle<Label> description;
    float flipDuration = 1;
    bool isSpecial = false;

private:
    void SetUpSideUpgrade(int heroId, const SOData::SOSideData& sideData);
    void SetUpSpecial(int heroId, int specialId);
    void LayFaceDown(int heroId, int level);
    void Flip();

    Sequence _flip;
};

} // namespace Games::Scripts::UI::Popups
