// Switches a view's pointer input on and off without any motion. It is the base of the kinds that move a content.
#pragma once

#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/UiGroup.h"
#include "ui/animations/UIDefaultAnimation.h"

namespace Games::Scripts::UI {

class UIBaseAnimation : public UIDefaultAnimation {
public:
    IAnimation& OnStart() override;
    IAnimation& OnReverse() override;

    Handle<LayoutRect> content;
    // The object's own group, unless the builder gives another.
    Handle<UiGroup> canvasGroup;

protected:
    void WhenAttached() override { canvasGroup = Object().GetOrAdd<UiGroup>(); }
};

} // namespace Games::Scripts::UI
