// Effects that bring a set of interface elements in together, on scaled time, and the component that plays them.
#pragma once

#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/UiGroup.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class UIEffect : public Component {
public:
    virtual void Active() = 0;
    // Puts the elements back to where the effect begins.
    virtual void Deactivate() = 0;

    const Sequence& Progress() const { return _progress; }

protected:
    // Ends the running play, and begins an empty one.
    void Restart();

private:
    Sequence _progress;
};

struct UIEffectFadeElement {
    Handle<UiGroup> target;
    float duration = 0;
};

class UIEffectFade final : public UIEffect {
public:
    void Active() override;
    void Deactivate() override;

    std::vector<UIEffectFadeElement> elements;
};

struct UIEffectSliderElement {
    Handle<LayoutRect> target;
    float duration = 0;
    Vector2 from{0};
    Vector2 to{0};
    Ease ease = Ease::OutBack;
};

class UIEffectSlider final : public UIEffect {
public:
    void Active() override;
    void Deactivate() override;

    std::vector<UIEffectSliderElement> elements;
};

// Add it after the effects of its object.
class CustomShowUiViews final : public Component {
public:
    void Active() const;
    void Deactivate() const;

    std::vector<Handle<UIEffect>> views;

private:
    void WhenAttached() override;
};

} // namespace Games::Scripts::UI
