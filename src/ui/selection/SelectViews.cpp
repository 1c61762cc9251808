/*
 * Passes one selected flag to the views on the element's object, each of which changes its own
 * kind of look. The knob slides to its place; the other looks switch at once.
 */
#include "ui/selection/SelectViews.h"

#include "engine/canvas/CanvasTweens.h"
#include "ui/OwnComponents.h"

namespace Games::Scripts::UI {
namespace {

constexpr float SLIDE_TIME = 0.2F;

} // namespace

void ChangeActiveGameObject::ChangeSelect(bool isSelected)
{
    for (const Handle<SceneObject>& object : activeObjects) {
        object->SetActive(isSelected);
    }
    // An object that is in both lists follows this one, which is applied last.
    for (const Handle<SceneObject>& object : disableObjects) {
        object->SetActive(!isSelected);
    }
}

void ChangeAndMoveTransform::ChangeSelect(bool isSelected)
{
    // After a quick second change, two slides would pull the knob to opposite ends.
    _changePosTween.Kill();
    _changePosTween = Tweens::AnchoredMoveX(*moveItemTrs, isSelected ? enablePos : disablePos, SLIDE_TIME);
}

void ChangeGraphicColorView::ChangeSelect(bool isSelected)
{
    for (const Handle<Graphic>& graphic : graphics) {
        graphic->color = imColors[isSelected ? 0 : 1];
    }
}

void ChangeImageSpriteView::ChangeSelect(bool isSelected)
{
    btnIm->sprite = isSelected ? selectSprite : disableSprite;
    // The new sprite may differ in size from the last one.
    btnIm->SetNativeSize();
}

void CustomSelectViews::WhenAttached()
{
    views = OwnComponents<BaseSelectView>(Object());
}

void CustomSelectViews::SetIsSelect(bool value)
{
    _isSelect = value;
    for (const Handle<BaseSelectView>& view : views) {
        view->ChangeSelect(value);
    }
}

} // namespace Games::Scripts::UI
