/*
 * Fills a book with one page and one tab per unlocked hero, then animates its opening and the
 * flips between pages. A refresh reads the hero records, reuses or adds pages, and binds the tabs
 * to their page index and hero. A tab click goes through `SelectPage`, which stops the running
 * flip and updates header and tabs, before the pages move. Pages and tabs share their indices, so
 * both lists must grow together.
 */
#include "screens/book/HomeSkillScreen.h"

#include "data/heroes/SOHeroDiceData.h"
#include "data/looks/SOSpriteGame.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "engine/canvas/CanvasTweens.h"
#include "foundation/pool/VelPool.h"

#include <fmt/core.h>

namespace Games::Scripts::UI {
namespace {

constexpr float BOOK_GROW_TIME = 0.3F;
constexpr float COVER_SWING_TIME = 0.3F;
constexpr float CORNER_CURL_TIME = 0.2F;

// A hero missing from either catalogue counts as zero there, so the total can be 0.
std::size_t CountCatalogueEntries(int heroId)
{
    const SOSideUpgrade* sides = SOHeroUpgradeData::Instance()->FindSideUpgrades(heroId);
    const SOSkillUpgrade* skills = SOHeroUpgradeData::Instance()->FindSkillUpgrades(heroId);
    return (sides != nullptr ? sides->sideData.size() : 0) + (skills != nullptr ? skills->skillData.size() : 0);
}

} // namespace

void HomeSkillScreen::OnOpen()
{
    UIView::OnOpen();
    RefreshView();
    PlayAnim();
    GameSignal::UI::ShowCurrency.Dispatch({CurrencyType::Gold, CurrencyType::Gem, CurrencyType::SkillBottle});
}

void HomeSkillScreen::OnClose(Callback onComplete)
{
    // The book is shut inside the completion callback, after the caller's own, and so stays as it
    // is until the base class reports the close.
    UIView::OnClose([this, onComplete = std::move(onComplete)] {
        InvokeIfSet(onComplete);
        ShutBook();
    });
}

void HomeSkillScreen::ShutBook() const
{
    _opening.Kill();
    bookTransform->SetLocalScale(0);
    bookCorner->SetFillAmount(0);
    bookCorner->Object().SetLocalScale(1);
}

void HomeSkillScreen::PlayAnim()
{
    // Kills an opening still under way and returns the book and corner to their starting state, so
    // a replay does not begin halfway.
    ShutBook();
    bookOutSide->SetActive(true);
    // The previous opening left the cover at zero width, which would make its swing invisible.
    bookOutSide->SetLocalScale(1);

    _opening = Sequence(*this)
                   .Append(Tweens::Scale(*bookTransform, 1, BOOK_GROW_TIME))
                   .Append(Tweens::ScaleX(*bookOutSide, 0, COVER_SWING_TIME))
                   .Append(Tweens::FillAmount(*bookCorner, 1, CORNER_CURL_TIME))
                   .Unscaled();
}

void HomeSkillScreen::RefreshView()
{
    const std::vector<HeroUpgradeData> heroes = PlayerModel::HeroData().GetUnlockedHeroData();
    if (heroes.empty()) {
        return;
    }
    // Pages from earlier openings are reused: with two pages and three heroes, one is added.
    while (SkillPages.size() < heroes.size()) {
        AddPage();
    }

    for (std::size_t i = 0; i < heroes.size(); ++i) {
        const int heroId = heroes[i].HeroId;
        SkillPages[i]->ReFresh(heroId);
        PageButtons[i]->SetUp(SOSpriteGame::Instance()->ArtOf(heroId).pageButtonIcon,
                              [this, i, heroId] { SwitchPage(static_cast<int>(i), heroId); });
    }
    SelectPage(0, heroes.front().HeroId);
    // Safe to set directly, since `SelectPage` has just killed any flip that would go on changing
    // the scales.
    ApplyPageStateInstant(0);
}

void HomeSkillScreen::AddPage()
{
    SkillPages.emplace_back(VelPool::Spawn(skillPagePrefab, bookVisual.Get()));
    PageButtons.emplace_back(VelPool::Spawn(pageButtonPrefab, pageButtonHolder.Get()));
}

void HomeSkillScreen::UpdateHeroHeader(int /*pageIndex*/, int heroId) const
{
    const HeroDice* hero = SOHeroDiceData::Instance()->FindHero(heroId);
    heroNameTxt->SetText(hero != nullptr ? hero->heroName : "");

    const int unlocked = PlayerModel::HeroData().GetTotalUnlockedUpgrades(heroId);
    const std::size_t total = CountCatalogueEntries(heroId);
    skillCountTxt->SetText(fmt::format("{}/{}", unlocked, total));
    // Three of twelve upgrades fill 0.25 of the bar; a total of 0 gives an empty bar instead of a
    // division by zero.
    countFill->SetFillAmount(total > 0 ? static_cast<float>(unlocked) / static_cast<float>(total) : 0);
}

void HomeSkillScreen::SelectPage(int pageIndex, int heroId)
{
    _pageTransitionSequence.Kill();
    _currentPageIndex = pageIndex;
    UpdateHeroHeader(pageIndex, heroId);
    for (std::size_t i = 0; i < PageButtons.size(); ++i) {
        PageButtons[i]->SetSelected(static_cast<int>(i) == pageIndex);
    }
}

void HomeSkillScreen::SwitchPage(int pageIndex, int heroId)
{
    StartAsync(SwitchPageAsync(pageIndex, heroId));
}

Routine HomeSkillScreen::SwitchPageAsync(int pageIndex, int heroId)
{
    // Without pages the upper bound below would be -1, and `std::clamp` requires it to be no lower
    // than the lower bound.
    if (SkillPages.empty()) {
        co_return;
    }
    // Read before `SelectPage` overwrites it, as the flip needs its starting page.
    const int old = _currentPageIndex;
    const int target = std::clamp(pageIndex, 0, PageCount() - 1);
    SelectPage(target, heroId);

    // Choosing the current page again flips nothing, but `SelectPage` may have killed a flip
    // halfway, so the pages are still put in order below.
    if (target != old) {
        _pageTransitionSequence = FlipPages(old, target);
        co_await Tween(_pageTransitionSequence);
    }
    // A flip that was cut short leaves the pages to the switch that followed it.
    if (!_pageTransitionSequence.IsActive()) {
        ApplyPageStateInstant(_currentPageIndex);
    }
}

Sequence HomeSkillScreen::FlipPages(int from, int to) const
{
    for (int i = 0; i < PageCount(); ++i) {
        PageAt(i).SetActive(true);
        // Going from page 1 to 3 of five, pages 1, 2 and 3 stand at full width while 0 and 4 are
        // folded away.
        SetPageScaleX(i, std::min(from, to) <= i && i <= std::max(from, to) ? 1 : 0);
    }

    // Each page goes beneath the one that is flipped before it, and the target beneath them all.
    Sequence flips(*this);
    flips.Unscaled();
    // From 0 to 2, page 0 is put at the bottom, then 1 beneath it, and 2 beneath both after the
    // loop. Page 0 folds first, then 1, which uncovers 2. Going back, the step is -1 and the order
    // mirrors this.
    for (int i = from; i != to; i += from < to ? 1 : -1) {
        PageAt(i).SetAsFirstSibling();
        flips.Append(Tweens::ScaleX(PageAt(i), 0, PageCloseDuration).SetEase(PageCloseEase));
    }
    PageAt(to).SetAsFirstSibling();
    return flips;
}

void HomeSkillScreen::SetPageScaleX(int pageIndex, float scaleX) const
{
    // An index outside the book is ignored, where `PageAt` would throw.
    if (pageIndex >= 0 && pageIndex < PageCount()) {
        const Vector3 scale = PageAt(pageIndex).LocalScale();
        PageAt(pageIndex).SetLocalScale({scaleX, scale.y, scale.z});
    }
}

// Shows one page at once, without a flip. The others stay active and are hidden by zero width
// alone, so a later flip has only to restore their scale.
void HomeSkillScreen::ApplyPageStateInstant(int currentIndex) const
{
    for (int i = 0; i < PageCount(); ++i) {
        PageAt(i).SetActive(true);
        SetPageScaleX(i, i == currentIndex ? 1 : 0);
        if (i == currentIndex) {
            PageAt(i).SetAsLastSibling();
        }
    }
}

} // namespace Games::Scripts::UI
