// The Skill page: a book with a page of cards, and a tab, for each unlocked hero. Every opening fills it anew from the
// records and shows the first hero's page.
#pragma once

#include "engine/tween/Tween.h"
#include "screens/book/SkillPage.h"
#include "screens/book/SwitchPageButton.h"
#include "ui/views/UIView.h"

namespace Games::Scripts::UI {

class HomeSkillScreen final : public UIView<HomeSkillScreen> {
public:
    static constexpr float PageCloseDuration = 0.28F;
    static constexpr Ease PageCloseEase = Ease::InOutSine;

    void OnOpen() override;
    void OnClose(Callback onComplete) override;

    void RefreshView();
    // The book grows, its cover swings open and the corner of the page curls.
    void PlayAnim();

    // Flips the pages in between, one after another. The next switch cuts it short.
    Routine SwitchPageAsync(int pageIndex, int heroId);
    void SwitchPage(int pageIndex, int heroId);

    void SetPageScaleX(int pageIndex, float scaleX) const;
    void ApplyPageStateInstant(int currentIndex) const;
    void UpdateHeroHeader(int pageIndex, int heroId) const;

    Handle<Label> heroNameTxt;
    Handle<Label> skillCountTxt;
    Handle<Image> countFill;
    Handle<SceneObject> bookTransform;
    // The parent of the pages.
    Handle<SceneObject> bookVisual;
    Handle<SceneObject> pageButtonHolder;
    Template<SkillPage> skillPagePrefab;
    Template<SwitchPageButton> pageButtonPrefab;
    // The closed cover.
    Handle<SceneObject> bookOutSide;
    Handle<Image> bookCorner;

    std::vector<Handle<SkillPage>> SkillPages;
    std::vector<Handle<SwitchPageButton>> PageButtons;

private:
    int PageCount() const { return static_cast<int>(SkillPages.size()); }
    SceneObject& PageAt(int index) const { return SkillPages.at(static_cast<std::size_t>(index))->Object(); }

    void AddPage();
    void SelectPage(int pageIndex, int heroId);
    Sequence FlipPages(int from, int to) const;
    void ShutBook() const;

    int _currentPageIndex = 0;
    Sequence _pageTransitionSequence;
    Tween _opening;
};

} // namespace Games::Scripts::UI
