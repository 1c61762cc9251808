/*
 * Registers builders for three overlays: a pair of sliding doors, a spinner and a tutorial
 * spotlight. Each builder creates the objects under the root it is given, then passes handles and
 * timings to the component that animates them. The spinner needs two templates, since its root
 * only refers to the item by key. The doors and the tutorial are built switched off, the doors on
 * a child object and the tutorial on its root.
 */
#include "app/overlays/SpareOverlays.h"

#include "app/kit/Kit.h"
#include "ui/loading/Loading.h"
#include "ui/loading/LoadingAnimation.h"
#include "ui/tutorial/TutorialFocusItem.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;

// Shared by the registration and by BuildSpinner, which looks the template up by this key; both
// must use the same one.
constexpr const char* SPINNER_ITEM = "ui/spinner-item";
// Half of the widest screen, with room to spare.
constexpr float DOOR_WIDTH = 960;

// At x = 0 its inner edge lies on the middle of the screen.
LayoutRect& AddDoor(Parent parent, const char* key, Vector2 innerEdge)
{
    // The anchors meet across and span the full height, so the width is 960 as given, while the
    // height of 0 means as high as the parent.
    Image& door = AddImage(parent, key, {Anchor::BOTTOM, Anchor::TOP, {}, {DOOR_WIDTH, 0}}, key);
    door.blocksPointer = true;
    for (const float height : {0.18F, 0.82F}) {
        AddImage(door, "Beam", At({0.5F, height}, {}, {DOOR_WIDTH - 200, 0}), "door-beam");
    }
    // The pivot sits on the anchor line, so moving it from the middle to the inner edge puts that
    // edge there. The right door passes its left side, the left door its right side.
    return door.Rectangle().SetPivot(innerEdge);
}

void BuildLoadingDoor(SceneObject& root)
{
    LayoutRect::Of(root).Stretch();
    auto& door = AddBox(root, "Door", Stretched()).Add<UI::LoadingAnimation>();
    door.rightTrs = AddDoor(door, "door-right", Anchor::LEFT);
    door.leftTrs = AddDoor(door, "door-left", Anchor::RIGHT);

    // The lock rides on the left door, and so leaves the screen with it.
    const LayoutRect& lock = AddBox(*door.leftTrs, "Lock", AtRight({}));
    door.middleLightIm = AddImage(lock, "Light", Sized(1000, 1000), "door-light");
    door.clockCircleIm = AddImage(lock, "Ring", {}, "door-ring");
    door.clockCircleIm->fill = Fill::Clockwise;
    door.middleCircleTrs = AddImage(lock, "Circle", {}, "door-circle").Rectangle();

    // Far enough out for the light to leave as well, since it is centred on the left door's inner
    // edge. On a canvas 1080 wide this is -540 - 500 = -1040, where the light's right side just
    // reaches the screen's left edge. The light must therefore exist by now.
    door.doorStartPos = -CanvasSize().x / 2 - door.middleLightIm->Rectangle().Size().x / 2;
    door.timeMoveDoor = 0.35F;
    door.timeRotateCircle = 0.25F;
    door.timeClockFillAmount = 0.3F;
    door.timeFading = 0.15F;
    door.timeDelayWaitOnRotateComplete = 0.3F;
    // Only the doors are switched off; the root with its LoadingScreen stays active and holds the
    // handle to them.
    door.Object().SetActive(false);
    root.Add<UI::LoadingScreen>().animItem = door;
}

void BuildSpinnerItem(SceneObject& root)
{
    auto& item = root.Add<UI::LoadingItem>();
    item.group = root.Add<UiGroup>();
    // The picture's bright head leads clockwise.
    item.rotateSpeed = -item.rotateSpeed;
    const Image& plate = AddPanel(root, "Plate", Sized(240, 248));
    item.rotateGo = AddImage(plate, "Spinner", AtCenter({0, 8}, {150, 150}), "spinner").Rectangle();
}

void BuildSpinner(SceneObject& root)
{
    auto& loading = root.Add<UI::Loading>();
    loading.contentHolder = LayoutRect::Of(root).Stretch();
    loading.prefabItem = ObjectTemplate(SPINNER_ITEM);
}

UI::FocusItem& AddSpotlight(Parent parent)
{
    LayoutRect& holder = AddBox(parent, "Spotlight", Stretched());
    // The four covers dim the screen around the hole. Each blocks the pointer, so a press on the
    // dimmed part does not reach what lies below it.
    const auto addCover = [&holder](const char* name) -> LayoutRect& {
        Image& cover = AddTint(holder, name, {}, Palette::DIMMER);
        cover.blocksPointer = true;
        return cover.Rectangle();
    };

    auto& focus = holder.Add<UI::FocusItem>();
    focus.holderTrs = holder;
    focus.leftTrs = addCover("Left").StretchHeight(0, 0, 0);
    focus.rightTrs = addCover("Right").StretchHeight(1, 0, 0);
    focus.upTrs = addCover("Top").StretchWidth(1, 0, 0);
    focus.downTrs = addCover("Bottom").StretchWidth(0, 0, 0);
    focus.focusTrs = AddBox(holder, "Hole");
    // Negative insets make the rim larger than the hole, by 14 on each side and so by 28 in width
    // and height. As it is stretched, it follows the hole's size.
    AddImage(*focus.focusTrs, "Rim", Stretched(Insets::All(-14)), "focus-rim");
    return focus;
}

void BuildTutorialFocus(SceneObject& root)
{
    LayoutRect::Of(root).Stretch();
    auto& tutorial = root.Add<UI::TutorialFocusItem>();
    tutorial.focusItem = AddSpotlight(root);

    const Image& note = AddPanel(AddSafeArea(root), "Note", AtTop({0, -330}, {900, 280}), Panel::Light);
    tutorial.textGroup = note.Object().Add<UiGroup>();
    // The note starts transparent, so it stays unseen until its group's alpha is raised, even once
    // the root is active.
    tutorial.textGroup->SetAlpha(0);
    tutorial.mainTitleTxt = AddRibbon(note, "Title", AtTop({0, -6}), {}, RibbonColor::Blue);
    tutorial.descriptionTxt = AddLabel(note, "Text", Stretched({50, 90, 50, 40}), {}, Text::BODY.Sized(46));

    // The fingertip lies on the arrow's own position.
    const LayoutRect& arrow = AddBox(root, "Arrow");
    AddImage(arrow, "Hand", AtCenter({24, -74}), "hand");
    tutorial.arrow = arrow.Object();
    tutorial.arrowGroup = arrow.Add<UiGroup>();
    root.SetActive(false);
}

} // namespace

void RegisterSpareOverlays()
{
    ObjectTemplate::Register(OverlayKey::LOADING_DOOR, BuildLoadingDoor);
    ObjectTemplate::Register(OverlayKey::SPINNER, BuildSpinner);
    ObjectTemplate::Register(SPINNER_ITEM, BuildSpinnerItem);
    ObjectTemplate::Register(OverlayKey::TUTORIAL_FOCUS, BuildTutorialFocus);
}

} // namespace Games::Scripts::App
