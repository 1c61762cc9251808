#include "ui/fitting/ScreenFitting.h"

#include "engine/render/Screen.h"

namespace Games::Scripts::UI {
namespace {

// Above 1 when the screen is wider than that shape.
float RelativeAspect(Vector2 shape)
{
    return (Screen::Width() * shape.y) / (Screen::Height() * shape.x);
}

} // namespace

void MultiResolution::WhenStarted()
{
    canvasScaler->screenMatch = ScreenMatch::WidthOrHeight;
    canvasScaler->matchFactor = RelativeAspect(canvasScaler->referenceResolution) >= 1 ? 1 : 0;
}

void ScaleResolution::WhenStarted()
{
    Object().SetLocalScale(std::max(1.0F, RelativeAspect({baseWidth, baseHeight})));
}

void SafeArea::WhenCreated()
{
    const Rect safeArea = Screen::SafeArea();
    Vector2 minAnchor = safeArea.min / Screen::Size();
    Vector2 maxAnchor = safeArea.max / Screen::Size();
    if (includeBottom) {
        minAnchor.y = 0;
    }
    if (includeTop) {
        maxAnchor.y = 1;
    }
    Rectangle().SetAnchors(minAnchor, maxAnchor);
}

} // namespace Games::Scripts::UI
