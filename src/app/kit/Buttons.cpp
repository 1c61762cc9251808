/*
 * Builds the tappable parts in layers. `MakeButton` gives any sized part its press and touch area;
 * `MakeBlank` adds the grey face and an inset content box; `AddBlank` first picks the face that
 * suits the height. The public functions then fill the content box with text, an icon or a price.
 * Sizes are read from boxes that already exist, so a part must have its final size before it
 * becomes a button.
 */
#include "app/kit/Buttons.h"

#include <array>

namespace Games::Scripts::App::Kit {
namespace {

constexpr float PRESSED_SCALE = 0.94F;
constexpr float PRESS_TIME = 0.06F;
constexpr float RELEASE_TIME = 0.12F;

// The large faces need this height; below it the small ones take over.
constexpr float MIN_LARGE_HEIGHT = 138;

// The part of a face that is neither rim, lip nor drop shadow.
constexpr Insets LARGE_FACE{36, 12, 36, 34};
constexpr Insets SMALL_FACE{18, 8, 18, 20};
// The ink around a large face, with the drop shadow under it.
constexpr Insets LARGE_OUTLINE{9, 9, 9, 22};

std::string FaceKey(ButtonColor color, bool isLarge)
{
    // In the order of `ButtonColor`, which indexes it. A small red button gives
    // "button-small-red".
    constexpr std::array NAMES{"gold", "green", "blue", "red", "grey"};
    return std::string(isLarge ? "button-" : "button-small-") + NAMES.at(static_cast<std::size_t>(color));
}

struct Blank {
    Button& button;
    LayoutRect& content;
};

Blank MakeBlank(Image& face, Sprite disabledFace, Insets contentInsets)
{
    Button& button = MakeButton(face);
    // The usual face is remembered as it is now, so a sprite that is set later is replaced by the
    // old one when the button turns interactable again.
    button.onInteractableChanged.AddListener(&face, [&face, usualFace = face.sprite, disabledFace](bool isOn) {
        face.sprite = isOn ? usualFace : disabledFace;
    });
    return {button, AddBox(face, "Content", Stretched(contentInsets))};
}

Blank AddBlank(Parent parent, std::string name, Spot spot, ButtonColor color)
{
    LayoutRect& box = AddBox(parent, std::move(name), spot);
    // Asks the box rather than the spot, as the spot may leave the height to its anchors.
    const bool isLarge = box.Size().y >= MIN_LARGE_HEIGHT;
    return MakeBlank(box.Add<Image>(MenuSprite(FaceKey(color, isLarge))),
                     MenuSprite(FaceKey(ButtonColor::Grey, isLarge)), isLarge ? LARGE_FACE : SMALL_FACE);
}

TextLook TextFor(float roomHeight)
{
    // A button 160 tall has 114 left within its face, so its text is 66; one of 78 has 50, which
    // would give 29, and gets the minimum of 34.
    return Text::LABEL.Sized(std::max(Text::SMALL.size, roomHeight * 0.58F));
}

} // namespace

Button& MakeButton(Parent part)
{
    auto& button = part.Object().Add<UI::ButtonTavo::CustomButton>();
    button.maxScale = PRESSED_SCALE;
    button.scaleTime = PRESS_TIME;
    button.easingTime = RELEASE_TIME;
    button.ease = Ease::OutQuad;
    button.clock = Clock::Unscaled;

    // The touch area shrinks with the press, and must not slip from under a finger at the edge.
    button.minTouchSize = Vector2(MIN_TOUCH_SIZE / PRESSED_SCALE);
    // Each side gains half of what the press takes away. A width of 480 gains 15.3 on both sides,
    // and 510.6 times 0.94 is 480 again. This is worked out once, so a later resize does not
    // update it.
    button.touchPadding = part.Rectangle().Size() * (1 / PRESSED_SCALE - 1) / 2.0F;
    return button;
}

Button& AddButton(Parent parent, std::string name, Spot spot, ButtonColor color, std::string_view text)
{
    const auto [button, content] = AddBlank(parent, std::move(name), spot.OrSized({480, 160}), color);
    AddLabel(content, "Text", Stretched(), text, TextFor(content.Size().y));
    return button;
}

Label& TextOf(const Button& button)
{
    // Looks the label up by name, so the label in `AddButton` must stay called "Text".
    return Handle<SceneObject>(button.Object().FindDescendant("Text"))->Get<Label>();
}

ShineSweep& AddShine(const Button& button)
{
    auto& shine = button.Object().Add<ShineSweep>();
    shine.insets = LARGE_OUTLINE;
    return shine;
}

PriceButton AddPriceButton(Parent parent, std::string name, Spot spot, ButtonColor color, std::string_view iconKey,
                           std::string_view heading)
{
    const Vector2 natural = heading.empty() ? Vector2(260, 100) : Vector2(440, 190);
    const auto [button, content] = AddBlank(parent, std::move(name), spot.OrSized(natural), color);

    // The heading and the row get half the room each. At the natural sizes a line is 72 either
    // way: 190 less 46 is halved, and 100 less 28 is not, so icon and price come out equally
    // large.
    float line = content.Size().y;
    Label* headingLabel = nullptr;
    if (!heading.empty()) {
        line /= 2;
        headingLabel = &AddLabel(content, "Text", AcrossTop(-line * 0.55F, line), heading, TextFor(line * 1.15F));
    }
    RowLayout& row = AddRow(content, "Row", AcrossBottom(line / 2, line), line * 0.12F);
    Image& icon = AddImage(row, "Icon", Sized(line * 0.86F, line * 0.86F), iconKey);
    return {button, row, icon, AddLabel(row, "Price", {}, "0", TextFor(line)), headingLabel};
}

Button& AddIconButton(Parent parent, std::string name, Spot spot, std::string_view iconKey, ButtonColor color)
{
    // Any colour but red gives the same square face.
    Image& face =
        AddImage(parent, std::move(name), spot, color == ButtonColor::Red ? "button-square-red" : "button-square");
    const auto [button, content] = MakeBlank(face, MenuSprite(FaceKey(ButtonColor::Grey, true)), {22, 16, 22, 36});
    AddImage(content, "Icon", Stretched(), iconKey);
    return button;
}

UI::CustomSelectButton& AddToggle(Parent parent, std::string name, Spot spot)
{
    Image& face = AddImage(parent, std::move(name), spot, "toggle-off");
    SceneObject& object = face.Object();
    MakeButton(face);

    auto& look = object.Add<UI::ChangeImageSpriteView>();
    look.btnIm = face;
    look.selectSprite = MenuSprite("toggle-on");
    // The sprite that the image starts with, "toggle-off", doubles as the look of the unselected
    // state.
    look.disableSprite = face.sprite;
    object.Add<UI::CustomSelectViews>();
    return object.Add<UI::CustomSelectButton>();
}

} // namespace Games::Scripts::App::Kit
