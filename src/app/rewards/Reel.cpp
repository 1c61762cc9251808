/*
 * Builds the template of a reel: a gold frame, a masked window and a column of icons that moves
 * behind it. The view receives the column, the cells with their sprites in matching order, a speed
 * curve and a show animation.
 */
#include "app/rewards/Reel.h"

#include "app/kit/Kit.h"
#include "engine/canvas/RectMask.h"
#include "screens/result/ReelSpinView.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;

constexpr std::array ICONS{"icon-coin", "icon-gem", "icon-bottle", "icon-piece"};

void BuildReel(SceneObject& root)
{
    Sized(280, 300).ApplyTo(LayoutRect::Of(root));
    auto& reel = root.Add<UI::ReelSpinView>();
    reel.speedCurve = {{0, 0.5F}, {0.25F, 2.2F, Ease::OutQuad}, {1, 0.6F, Ease::InOutSine}};

    const Image& frame = AddCardFrame(root, "Frame", Stretched(), CardFrame::Gold);
    const Image& window = AddPanel(frame, "Window", Stretched({28, 28, 28, 44}), Panel::Well);
    // Clips the column to the window; without it the cells above would be drawn over the frame and
    // beyond.
    window.Object().Add<RectMask>().insets = Insets::All(4);
    reel.content = AddBox(window, "Content");
    for (const char* icon : ICONS) {
        // The count of cells added so far gives the place of the next, so the four stand at 0, 1,
        // 2 and 3 icon heights, upwards from the middle.
        const float y = reel.iconHeight * static_cast<float>(reel.rects.size());
        reel.rects.emplace_back(AddImage(*reel.content, "Cell", AtCenter({0, y}, {150, 150}), icon).Rectangle());
        reel.sprites.push_back(MenuSprite(icon));
    }

    reel.aniShow = root.Add<AnimationStateMachine>();
    // Lets the reel appear even while game time stands still.
    reel.aniShow->clock = Clock::Unscaled;
    reel.aniShow->AddState(UI::ReelSpinView::SHOW_STATE).Scale(frame.Object(), {{0, 0}, {0.3F, 1, Ease::OutBack}});
}

} // namespace

void RegisterReel()
{
    ObjectTemplate::Register(REEL_TEMPLATE, BuildReel);
}

} // namespace Games::Scripts::App
