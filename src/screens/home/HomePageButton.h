// One button of the page bar. It only names its parts; the bar animates them.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

enum class HomePage { Fight, Shop, Skill, Hero, Tower };

class HomePageButton final : public CanvasComponent {
public:
    Handle<Image> icon;
    // Shown only while the button is selected.
    Handle<Label> title;
    Handle<Button> button;
    HomePage homePage = HomePage::Fight;
    // The badge that says that something can be bought on the page.
    Handle<SceneObject> upgradeableIcon;
};

} // namespace Games::Scripts::UI
