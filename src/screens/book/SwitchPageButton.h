// A hero's tab above the skill book, which keeps it.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "foundation/Prelude.h"
#include "ui/Callback.h"

namespace Games::Scripts::UI {

class SwitchPageButton final : public Component {
public:
    void SetUp(Sprite bgSprite, Callback onClick);
    // The tab of the open page stands out; the others sink behind the book and are dimmed.
    void SetSelected(bool isSelected) const;

    Handle<Image> bg;
    Handle<Button> button;
};

} // namespace Games::Scripts::UI
