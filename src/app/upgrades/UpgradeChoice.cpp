/*
 * Builds the popup that offers three upgrade cards under a heading, with a button to claim them
 * all. The opening is a single animation clip: BuildUpgradePopup makes it first and passes it to
 * each part, which adds its own tracks with its own start times. Parts that move have a holder
 * object for the clip, so the animation does not fight with whatever else places or presses them.
 */
#include "app/upgrades/UpgradeChoice.h"

#include "app/ViewCatalogues.h"
#include "app/upgrades/CardFace.h"
#include "battle/upgrades/UpgradeCard.h"
#include "battle/upgrades/UpgradePopup.h"
#include "engine/animation/AnimationStateMachine.h"

namespace Games::Scripts::App {

using namespace Core::Battle;
using namespace Kit;

namespace {

constexpr int CARD_COUNT = 3;
constexpr float TITLE_Y = 470;
constexpr float CARDS_Y = -150;
// Clear of where the fight button was on every screen, so that a second tap on that does not choose the heroes.
constexpr Vector2 CLAIM_ALL_ANCHOR{0.5F, 0.25F};
constexpr float CLAIM_ALL_Y = -280;

// The cards are dealt from below, one after another.
constexpr float FIRST_CARD_TIME = 0.08F;
constexpr float CARD_INTERVAL = 0.09F;
constexpr float CARD_FLIGHT_TIME = 0.34F;

std::vector<UpgradeWeight> CardRates()
{
    // The weights add up to 100, so each reads as a percentage; changing one alone shifts the
    // share of all the others.
    return {
        {UpgradeType::Side, 36}, {UpgradeType::Special, 36}, {UpgradeType::NewHero, 22}, {UpgradeType::Cooldown, 6}};
}

CooldownUpgrade& AddCooldownPicture(const CardFace& face)
{
    auto& picture = AddBox(face.window, "Cooldown", Stretched()).Add<CooldownUpgrade>();
    picture.icon = AddImage(picture, "Hourglass", AtCenter({-10, -6}, {260, 260}), "icon-hourglass");
    // The upward arrow turned by half a circle, so that it points down, as the cooldown does.
    AddImage(picture, "Arrow", AtCenter({92, -88}, {96, 96}), "icon-up").Object().SetLocalEulerAngles({0, 0, 180});
    return picture;
}

// A hero's card has no description, so the panel shows the die that comes with the hero.
NewHeroUpgrade& AddHeroPicture(const CardFace& face)
{
    // Laid over the whole face and not in the window like the cooldown picture, because the figure
    // belongs above and the die in the panel below.
    auto& picture = AddBox(face.bg, "Hero", Stretched()).Add<NewHeroUpgrade>();
    picture.icon = AddImage(picture, "Figure", AtTop({0, -284}, {300, 343}));

    picture.dieFace = AddImage(picture, "Die", AtBottom({0, 198}, {144, 144}));
    picture.dieFace->Object().SetLocalEulerAngles({0, 0, -8});
    picture.weaponIcon = AddImage(*picture.dieFace, "Weapon", AtCenter({0, 6}, {104, 104}));
    AddLabel(picture, "About", AcrossBottom(84, 50, 34), "Joins the fight", Text::BODY);
    return picture;
}

// The popup places the card's own object, the animation moves a holder in it, and a press dips the face.
UpgradeCard& AddCard(Parent parent, Clip& open, float dealTime)
{
    auto& card = AddBox(parent, "Card", AtCenter({0, CARDS_Y}, CARD_SIZE)).Add<UpgradeCard>();
    LayoutRect& holder = AddBox(card, "Holder", AtCenter({}, CARD_SIZE));
    const CardFace face = AddCardFace(holder, "Face", {}, FaceCounts::Shown);

    card.btnUpgrade = MakeButton(face.bg);
    card.bg = face.bg;
    card.portrait = AddImage(face.bg, "Portrait", AtTop({0, 30}, {136, 136}));
    card.titleTxt = face.title;
    card.descriptionTxt = face.description;
    card.stars = face.stars.lit;
    card.starStrip = face.stars.strip.Object();
    // Every card gets the pictures for all four types of upgrade, so whichever type is drawn can
    // be shown on any of them.
    card.sideUpgrade = face.sideUpgrade;
    card.specialUpgrade = face.specialUpgrade;
    card.coolDown = AddCooldownPicture(face);
    card.newHero = AddHeroPicture(face);

    const float landTime = dealTime + CARD_FLIGHT_TIME;
    // The card rises from 360 below its place with a tilt of 10 degrees. It is opaque after a
    // third of the flight, about 0.11 seconds, so most of the motion is seen.
    open.PositionY(holder.Object(), {{dealTime, -360}, {landTime, 0, Ease::OutBack}})
        .Rotation(holder.Object(), {{dealTime, -10}, {landTime, 0, Ease::OutCubic}})
        .Alpha(holder.Add<UiGroup>(), {{dealTime, 0}, {dealTime + CARD_FLIGHT_TIME / 3, 1}});
    return card;
}

Label& AddTitle(Parent parent, Clip& open)
{
    LayoutRect& heading = AddBox(parent, "Heading", AtCenter({0, TITLE_Y}));
    AddRays(heading, Sized(1100, 1100), Palette::LILAC.WithAlpha(0.3F));
    AddSparkles(heading, {{-410, 130}, {-280, 170}, {350, 175}, {430, 125}});

    Label& title = AddRibbon(heading, "Title", Sized(900, 160), {});
    // Moves the label's parent, so that the text stretches along with what it lies on.
    open.Stretch(*title.Object().Parent(), {{0, {0.4F, 1}}, {0.35F, {1, 1}, Ease::OutBack}});
    return title;
}

Button& AddClaimAll(Parent parent, Clip& open)
{
    LayoutRect& holder = AddBox(parent, "Footer", At(CLAIM_ALL_ANCHOR, {0, CLAIM_ALL_Y}));
    // Starts at 0.35 seconds, while cards are still in flight, and comes to rest at 0.6, together
    // with the last card.
    open.Scale(holder.Object(), {{0.35F, 0.6F}, {0.6F, 1, Ease::OutBack}})
        .Alpha(holder.Add<UiGroup>(), {{0.35F, 0}, {0.45F, 1}});
    return AddButton(holder, "ClaimAll", Sized(500, 150), ButtonColor::Green, "Claim All");
}

void BuildUpgradePopup(UpgradePopup& popup)
{
    LayoutRect& content = FramePopup(popup);
    popup.rates = CardRates();
    popup.animator = popup.Object().Add<AnimationStateMachine>();
    // Keeps the opening at its normal speed even while game time is slowed or stopped.
    popup.animator->clock = Clock::Unscaled;
    Clip& open = popup.animator->AddState("Open");

    popup.titleTxt = AddTitle(content, open);
    for (int i = 0; i < CARD_COUNT; ++i) {
        // The cards set out at 0.08, 0.17 and 0.26 seconds and land at 0.42, 0.51 and 0.6, so
        // their flights overlap. Another card would land later than the claim button settles.
        popup.cardButtons.emplace_back(AddCard(content, open, FIRST_CARD_TIME + CARD_INTERVAL * static_cast<float>(i)));
    }
    popup.claimAllBtn = AddClaimAll(content, open);
}

} // namespace

void RegisterUpgradePopup()
{
    RegisterPopup<UpgradePopup>(BuildUpgradePopup);
}

} // namespace Games::Scripts::App
