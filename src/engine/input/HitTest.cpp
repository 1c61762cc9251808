/*
 * Searches from the top down: canvases from the last to the first, and in each object the children
 * from the last to the first before the object itself. Probe gathers two results on the way, a
 * direct hit, which ends the search, and the first button that was touched only on its padding.
 * Run chooses between them at the end. Visit checks groups only below the canvas, so Run first
 * asks IsExposed about the canvas and what is above it.
 */
#include "engine/input/HitTest.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/UiGroup.h"

namespace Engine::HitTest {
namespace {

bool IsShut(const SceneObject& object)
{
    const UiGroup* group = object.Find<UiGroup>();
    return group != nullptr && group->IsEnabled() && (group->Alpha() == 0 || !group->ReceivesPointer());
}

bool TakesPresses(const SceneObject& object)
{
    return !ReceiversOn<IPointerReceiver>(object).empty()
           || std::ranges::any_of(ReceiversOn<Graphic>(object), &Graphic::blocksPointer);
}

bool Covers(const LayoutRect& rect, const Rect& area, Vector2 pixel)
{
    // A pixel without a local point, like an empty area, counts as not covered.
    const std::optional<Vector2> point = rect.ScreenToLocal(pixel);
    return point && !area.IsEmpty() && area.Contains(*point);
}

// One search, from the top down.
class Probe final {
public:
    explicit Probe(Vector2 pixel) : _pixel(pixel) {}

    SceneObject* Run()
    {
        const std::vector<Canvas*> canvases = Canvas::All();
        for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && _hit == nullptr; ++canvas) {
            if ((*canvas)->WorldCamera() != nullptr && IsExposed((*canvas)->Object())) {
                Visit((*canvas)->Object());
            }
        }
        // A grazed button was met before any direct hit and so lies above it. It gives way only if
        // that hit is a button beside it.
        return _grazed == nullptr || IsNeighbourHit() ? _hit : &_grazed->Object();
    }

private:
    void Visit(SceneObject& object)
    {
        const RectMask* mask = object.Find<RectMask>();
        // A mask that misses the pixel rules out its own object as well as everything below it.
        if (mask != nullptr && mask->IsEnabled() && !Covers(mask->Rectangle(), mask->LocalArea(), _pixel)) {
            return;
        }
        for (int index = object.ChildCount() - 1; index >= 0 && _hit == nullptr; --index) {
            SceneObject& child = object.Child(index);
            // A canvas further down is left to the loop in Run, which takes it in its own turn.
            if (child.IsActiveSelf() && !IsShut(child) && child.Find<Canvas>() == nullptr) {
                Visit(child);
            }
        }
        if (const LayoutRect* rect = object.Find<LayoutRect>(); _hit == nullptr && rect != nullptr) {
            Test(*rect);
        }
    }

    void Test(const LayoutRect& rect)
    {
        SceneObject& object = rect.Object();
        if (!TakesPresses(object)) {
            return;
        }
        if (Covers(rect, rect.LocalRect(), _pixel)) {
            const Image* image = object.Find<Image>();
            // Where an image is not solid the press falls through to what lies behind; an object
            // without an image is solid all over. Covers has just shown that the local point
            // exists.
            _hit = image == nullptr || image->IsSolidAt(*rect.ScreenToLocal(_pixel)) ? &object : nullptr;
        } else if (const Button* button = object.Find<Button>(); _grazed == nullptr && button != nullptr) {
            // This does not end the search, since a direct hit may still turn up further down.
            _grazed = button->IsEnabled() && Covers(rect, button->TouchArea(), _pixel) ? button : nullptr;
        }
    }

    // A button's padding wins over whatever the button lies on, but not over a button beside it.
    bool IsNeighbourHit() const
    {
        // The centre of the grazed button tells beside from on top. A small button on a large one
        // has its centre inside it, so its padding wins; the centre of one next to it lies
        // outside, and the direct hit stands.
        const Button* other = _hit != nullptr ? _hit->Find<Button>() : nullptr;
        const LayoutRect& grazed = _grazed->Rectangle();
        return other != nullptr
               && !Covers(other->Rectangle(), other->Rectangle().LocalRect(),
                          *grazed.LocalToScreen(grazed.LocalRect().Center()));
    }

    Vector2 _pixel;
    SceneObject* _hit = nullptr;
    // The topmost button that only its padding puts under the pixel.
    const Button* _grazed = nullptr;
};

} // namespace

SceneObject* At(Vector2 pixel)
{
    return Probe(pixel).Run();
}

bool IsExposed(const SceneObject& object)
{
    // Activity already takes in the parents, but a group speaks only for its own object, hence the
    // climb to the root.
    return object.IsActiveInHierarchy() && !IsShut(object)
           && (object.Parent() == nullptr || IsExposed(*object.Parent()));
}

bool IsClickable(const SceneObject& object)
{
    return IsExposed(object) && UiGroup::AllowsInteraction(object)
           && std::ranges::any_of(ReceiversOn<IClickReceiver>(object), &IClickReceiver::AcceptsClicks);
}

} // namespace Engine::HitTest
