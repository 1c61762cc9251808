// The Hero page: the player's heroes in one list, and those still to be won in another.
#pragma once

#include "screens/heroes/HeroElementUI.h"
#include "ui/views/UIView.h"

namespace Games::Scripts::UI {

class HomeHeroScreen final : public UIView<HomeHeroScreen> {
public:
    using Heroes = std::vector<const HeroDice*>;
    using Elements = std::vector<Handle<HeroElementUI>>;

    void OnOpen() override;
    void OnClose(Callback onComplete) override;

    void RefreshView();
    // Makes the elements that are lacking, and hides those that are left over.
    void RefreshList(const Heroes& heroes, Elements& elements, SceneObject& parent, bool isUnlocked) const;
    void OnHeroUnlock(int heroId);

    Template<HeroElementUI> elementPrefab;
    Handle<SceneObject> unlockedContent;
    Handle<SceneObject> lockedContent;

    Heroes availableHeros;
    Elements unlockedElements;
    Elements lockedElements;

private:
    void WhenCreated() override;
};

} // namespace Games::Scripts::UI
