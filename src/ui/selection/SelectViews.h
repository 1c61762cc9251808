// The ways in which an element can show that it is selected. `CustomSelectViews` drives those on its object.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

#include <array>

namespace Games::Scripts::UI {

class ISelectView {
public:
    virtual ~ISelectView() = default;

    virtual bool IsSelected() const = 0;
    virtual void SetIsSelected(bool isSelected) = 0;
    virtual void ChangeSelect(bool isSelected) = 0;
};

class BaseSelectView : public Component, public ISelectView {
public:
    bool IsSelected() const final { return _isSelected; }
    void SetIsSelected(bool isSelected) final { _isSelected = isSelected; }

private:
    bool _isSelected = false;
};

class ChangeActiveGameObject final : public BaseSelectView {
public:
    void ChangeSelect(bool isSelected) override;

    // Shown while it is selected, and while it is not.
    std::vector<Handle<SceneObject>> activeObjects;
    std::vector<Handle<SceneObject>> disableObjects;
};

// Slides a knob sideways, on scaled time.
class ChangeAndMoveTransform final : public BaseSelectView {
public:
    void ChangeSelect(bool isSelected) override;

    Handle<LayoutRect> moveItemTrs;
    float disablePos = 0;
    float enablePos = 0;

private:
    Tween _changePosTween;
};

class ChangeGraphicColorView final : public BaseSelectView {
public:
    void ChangeSelect(bool isSelected) override;

    std::vector<Handle<Graphic>> graphics;
    // The selected colour comes first.
    std::array<Color, 2> imColors;
};

class ChangeImageSpriteView final : public BaseSelectView {
public:
    void ChangeSelect(bool isSelected) override;

    Handle<Image> btnIm;
    Sprite selectSprite;
    Sprite disableSprite;
};

// Add it after the select views of its object.
class CustomSelectViews final : public Component {
public:
    bool IsSelect() const { return _isSelect; }
    void SetIsSelect(bool value);

    std::vector<Handle<BaseSelectView>> views;

private:
    void WhenAttached() override;

    bool _isSelect = false;
};

} // namespace Games::Scripts::UI
