/*
 * Builds a slot of the skill book from an empty socket, a scaled-down card and a button with a
 * price. `BuildBookSlot` puts the `SkillBookElement` on the root, and the helpers create the parts
 * under it and store them in its fields. The template itself holds no skill.
 */
#include "app/collection/BookSlot.h"

#include "app/collection/CollectionParts.h"
#include "app/upgrades/CardFace.h"
#include "screens/book/SkillBookElement.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;

// The card is scaled down to the slot's width, and its button hangs over its lower edge.
constexpr float CARD_SCALE = BOOK_SLOT.x / CARD_SIZE.x;
constexpr Vector2 SHORT_CARD{CARD_SIZE.x, 650};
// The height after scaling. Places within the slot are reckoned with this one, as `SHORT_CARD` is
// the size before the scale applies.
constexpr float CARD_HEIGHT = SHORT_CARD.y * CARD_SCALE;
constexpr Spot FOOT = AtBottom({0, 42}, {216, 88});

SceneObject& AddEmptyLook(Parent slot)
{
    // Shares the card's middle but is 12 less high, so it ends 6 short of the card at the top and
    // at the bottom.
    const Image& socket = AddImage(slot, "Empty", AcrossTop(-CARD_HEIGHT / 2, CARD_HEIGHT - 12, 4), "book-slot");
    AddImage(socket, "Mark", {}, "book-slot-mark");
    return socket.Object();
}

void AddCard(UI::SkillBookElement& slot)
{
    const CardFace face = AddCardFace(slot, "Card", AtTop({0, -CARD_HEIGHT / 2}, SHORT_CARD), FaceCounts::Hidden);
    face.bg.Object().SetLocalScale(CARD_SCALE);
    face.description.Rectangle().Stretch({4, -4, 4, 50});
    face.description.style.lineSpacing = 1.08F;

    slot.bg = face.bg;
    slot.Title = face.title;
    slot.stars = face.stars.lit;
    slot.sideUpgrade = face.sideUpgrade;
    slot.skillImg = face.specialUpgrade.icon;
    slot.description = face.description;
}

void AddUpgradeButton(UI::SkillBookElement& slot)
{
    const PriceButton price = AddPriceButton(slot, "Upgrade", FOOT, ButtonColor::Green, "icon-bottle");
    price.price.style.size = Text::LABEL.size;
    slot.upgradeButton = price.button;
    slot.priceTxt = price.price;
    slot.noMoneyColor = SHORT_PRICE_COLOR;

    // Lies on the same button as the price, in an object of its own that can be switched
    // separately.
    const RowLayout& free = AddRow(price.button, "Free", AtCenter({0, 6}), 8);
    AddImage(free, "Icon", Sized(48, 48), "icon-star");
    AddLabel(free, "Text", {}, "Free", Text::LABEL.Sized(40));
    slot.freeTag = free.Object();
}

} // namespace

void BuildBookSlot(SceneObject& root)
{
    auto& slot = root.Add<UI::SkillBookElement>();
    LayoutRect::Of(root).SetSize(BOOK_SLOT);

    slot.emptyBG = AddEmptyLook(slot);
    AddCard(slot);
    AddUpgradeButton(slot);

    Label& maxed = AddCaption(slot, "Maxed", AtBottom({0, 48}, {190, 68}), "MAX");
    maxed.color = Palette::GOLD.base;
    // The parent is stored and not the label, so that switching it takes more than the bare text
    // along.
    slot.maxedOut = maxed.Object().Parent();
    slot.upgradeVFX = AddPurchaseBurst(slot, {});
}

} // namespace Games::Scripts::App
