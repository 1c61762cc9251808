#include "app/rewards/UnpackPopup.h"

#include "app/ViewCatalogues.h"
#include "app/upgrades/CardFace.h"
#include "screens/unpack/UnpackCardPopup.h"
#include "screens/unpack/UnpackedCard.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;
using namespace UI::Popups;

constexpr int CARD_COUNT = 3;
constexpr float CARD_PITCH = 352;
constexpr float CARDS_Y = -30;
// The tint of a back that cannot be flipped.
constexpr Color INERT_BACK = Color::Hex(0xA9A2CC);

// The cards rise as a fan, hang for a moment and are dealt out into a row.
constexpr float RISE_FROM_Y = -900;
constexpr float FAN_ANGLE = 9;
constexpr float FAN_PITCH = 60;
constexpr float RISEN_TIME = 0.35F;
constexpr float DEAL_TIME = 0.45F;
constexpr float DEALT_TIME = 0.8F;

UnpackedCard& AddCard(Parent place)
{
    const CardFace face = AddCardFace(place, "Card", {}, FaceCounts::Hidden);
    auto& card = face.bg.Object().Add<UnpackedCard>();
    card.bg = face.bg;
    card.Title = face.title;
    card.stars = face.stars.lit;
    card.sideUpgrade = face.sideUpgrade;
    card.specialUpgrade = face.specialUpgrade;
    card.description = face.description;
    card.chooseButton = MakeButton(face.bg);

    // A little larger than the face, so that no rim gives the hero's colour away.
    Image& back = AddImage(card, "Back", Stretched(Insets::All(-2)), "card-back");
    Image& emblem = AddImage(back, "Emblem", AtCenter({0, 6}), "card-back-emblem");
    card.backFace = back;
    card.chooseButton->onInteractableChanged.AddListener(&back, [&back, &emblem](bool isLive) {
        back.color = isLive ? Colors::WHITE : INERT_BACK;
        emblem.color = back.color;
    });
    return card;
}

// `column` is 0 for the middle card.
void AddDeal(Clip& clip, SceneObject& place, float column)
{
    const Vector3 fanned{column * FAN_PITCH, CARDS_Y, 0};
    clip.Position(place, {{0, {0, RISE_FROM_Y, 0}},
                          {RISEN_TIME, fanned, Ease::OutCubic},
                          {DEAL_TIME, fanned},
                          {DEALT_TIME, {column * CARD_PITCH, CARDS_Y, 0}, Ease::OutBack}})
        .Rotation(place, {{0, 0}, {DEAL_TIME, -column * FAN_ANGLE, Ease::OutQuad}, {DEALT_TIME, 0, Ease::OutBack}})
        .Scale(place, {{0, 0.5F}, {RISEN_TIME, 1, Ease::OutBack}});
}

// It shows only while the cards can be flipped.
void AddHint(Parent table, Button& anyCard)
{
    const Label& text = AddCaption(table, "Hint", AtCenter({0, -520}, {700, 84}), "Flip one to unlock its upgrade");
    SceneObject& hint = *text.Object().Parent();
    anyCard.onInteractableChanged.AddListener(&hint, [&hint](bool isLive) { hint.SetActive(isLive); });
}

void BuildUnpackPopup(UnpackCardPopup& popup)
{
    LayoutRect& table = AddBox(FramePopup(popup, Palette::PRIZE_DIMMER), "Table");
    AddRays(table, AtCenter({0, CARDS_Y}, {1400, 1400}), Palette::VIOLET.light.WithAlpha(0.4F));
    AddRibbon(table, "Title", AtCenter({0, 520}, {900, 0}), "Pick a Card");
    AddSparkles(table, {{-420, 650}, {400, 680}, {-290, 700}, {460, 620}, {-440, -480}, {430, -500}});

    auto& animator = table.Add<AnimationStateMachine>();
    animator.clock = Clock::Unscaled;
    popup.animator = animator;

    Clip& open = animator.AddState(UnpackCardPopup::OPEN_STATE);
    for (int i = 0; i < CARD_COUNT; ++i) {
        // The deal moves the place, which leaves the card's own turn and scale to the flip and the press.
        LayoutRect& place = AddBox(table, "Place");
        popup.cards.emplace_back(AddCard(place));
        AddDeal(open, place.Object(), static_cast<float>(i) - static_cast<float>(CARD_COUNT - 1) / 2);
    }
    AddHint(table, *popup.cards.front()->chooseButton);
}

} // namespace

void RegisterUnpackPopup()
{
    RegisterPopup<UnpackCardPopup>(BuildUnpackPopup);
}

} // namespace Games::Scripts::App
