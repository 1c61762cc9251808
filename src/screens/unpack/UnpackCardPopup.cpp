/*
 * Deals each card of the popup a random side upgrade or skill, and turns the tap on one of them
 * into a lasting unlock. Opening builds two pools, leaves at once if both are empty, and otherwise
 * deals while the cards' buttons are off, switching them on when the opening clip has run. The
 * tapped card's callback unlocks its upgrade, then locks the whole row and starts the wait that
 * ends at home. Both waits run on unscaled time.
 */
#include "screens/unpack/UnpackCardPopup.h"

#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "foundation/helpers/GameExtension.h"
#include "screens/unpack/UnpackedCard.h"

namespace Games::Scripts::UI::Popups {
namespace {

constexpr float SIDE_CARD_CHANCE = 0.6F;
constexpr float OPEN_TIME_WITHOUT_CLIP = 0.5F;
constexpr float SHOW_TIME = 3;

std::vector<const SOSideUpgrade*> BuildSidePool()
{
    std::vector<const SOSideUpgrade*> pool = SOHeroUpgradeData::Instance()->AllUnlockedHeroSideData();
    // An unlocked hero may have a set with no side upgrades, and the random pick in `DealSide`
    // needs at least one entry.
    std::erase_if(pool, [](const SOSideUpgrade* set) { return set->sideData.empty(); });
    return pool;
}

} // namespace

bool UnpackCardPopup::IsSkillAllowedForUnlockedWeapons(int heroId, const SOSkillData* skill)
{
    return skill != nullptr && skill->AppliesToAnUnlockedWeapon(heroId);
}

std::vector<SOSkillUpgrade>
UnpackCardPopup::BuildSkillPoolFilteredByWeapons(const std::vector<const SOSkillUpgrade*>& unlocked)
{
    std::vector<SOSkillUpgrade> pool;
    for (const SOSkillUpgrade* set : unlocked) {
        // The set is copied because the filter erases from it, and the shared upgrade data must
        // stay whole.
        SOSkillUpgrade allowed = *set;
        std::erase_if(allowed.skillData, [set](const SkillRef& skill) {
            return !IsSkillAllowedForUnlockedWeapons(set->heroId, skill.get());
        });
        if (!allowed.skillData.empty()) {
            pool.push_back(std::move(allowed));
        }
    }
    return pool;
}

void UnpackCardPopup::OnOpen()
{
    UIPopup::OnOpen();

    const std::vector<const SOSideUpgrade*> sidePool = BuildSidePool();
    const std::vector<SOSkillUpgrade> skillPool =
        BuildSkillPoolFilteredByWeapons(SOHeroUpgradeData::Instance()->AllUnlockedHeroSkillData());
    if (sidePool.empty() && skillPool.empty()) {
        GoHome();
        return;
    }

    animator->CrossFade(OPEN_STATE, 0);
    for (const Handle<UnpackedCard>& card : cards) {
        card->DisableButton();
        // An empty pool hands its share to the other. With both filled, a draw of 0.6 or less
        // gives a side upgrade and 0.7 a skill. Each card draws for itself, so two cards may show
        // the same upgrade.
        const bool wantsSide = Random::Value() <= SIDE_CARD_CHANCE || skillPool.empty();
        if (wantsSide && !sidePool.empty()) {
            DealSide(*card, *GameExtension::GetRandom(sidePool));
        } else {
            DealSkill(*card, GameExtension::GetRandom(skillPool));
        }
    }
    // The length is asked for after the cross-fade, so that it belongs to the opening state.
    // Without a clip the wait is half a second.
    StartAsync(ActivateCardsAfter(animator->CurrentClipLength().value_or(OPEN_TIME_WITHOUT_CLIP)));
}

void UnpackCardPopup::DealSide(UnpackedCard& card, const SOSideUpgrade& set)
{
    const SOSideData side = GameExtension::GetRandom(set.sideData);
    card.SetSideData(set.heroId, side);
    card.AddListenerButton([this, heroId = set.heroId, sideId = side.id] {
        PlayerModel::HeroData().UnlockSideUpgrade(heroId, sideId);
        CallClose();
    });
}

void UnpackCardPopup::DealSkill(UnpackedCard& card, const SOSkillUpgrade& set)
{
    const int skillId = GameExtension::GetRandom(set.skillData)->id;
    card.SetSpecialData(set.heroId, skillId);
    // Ids are captured by value, since the set lies in a pool that is gone once `OnOpen` returns.
    card.AddListenerButton([this, heroId = set.heroId, skillId] {
        PlayerModel::HeroData().UnlockSkillUpgrade(heroId, skillId);
        CallClose();
    });
}

Routine UnpackCardPopup::ActivateCardsAfter(float seconds) const
{
    co_await UnscaledSeconds(seconds);
    for (const Handle<UnpackedCard>& card : cards) {
        card->ActiveButton();
    }
}

void UnpackCardPopup::CallClose()
{
    // The whole row is locked, not just the tapped card, so that one popup unlocks one upgrade.
    for (const Handle<UnpackedCard>& card : cards) {
        card->DisableButton();
    }
    StartAsync(GoHomeAfter(SHOW_TIME));
}

Routine UnpackCardPopup::GoHomeAfter(float seconds)
{
    co_await UnscaledSeconds(seconds);
    GoHome();
}

void UnpackCardPopup::GoHome()
{
    Close();
    GameSignal::OnChangeGameSate.Dispatch(GameState::Home);
}

} // namespace Games::Scripts::UI::Popups
