// Suits the hero list to what it holds: a few heroes get large cards and more get small ones, and the locked section
// goes once it is empty. It lives on the list.
#pragma once

#include "engine/canvas/Layout.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class HeroListLayout final : public Component {
public:
    Handle<GridLayout> unlockedGrid;
    Handle<GridLayout> lockedGrid;
    Handle<SceneObject> lockedHeading;

    // Large cards are used for as long as the unlocked heroes fit in one row of them.
    Vector2 largeCell{0};
    int largeColumns = 2;
    // Narrow ones spare a single hero a row of its own, which would push the locked section out of sight.
    Vector2 narrowCell{0};

private:
    void LateUpdate() override;
};

} // namespace Games::Scripts::UI
