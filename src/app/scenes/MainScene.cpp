/*
 * Puts the main scene together. The stage comes first, because each later step takes it and builds
 * its own objects on its scene, cameras or canvas.
 */
#include "app/scenes/MainScene.h"
#include "app/home/Counters.h"
#include "app/home/PageBar.h"

#include "app/battlefield/Battlefield.h"
#include "app/heroes/HeroSlots.h"
#include "app/overlays/FlashCover.h"
#include "app/overlays/Messages.h"
#include "app/rewards/PickupHeap.h"
#include "app/scenes/Stage.h"
#include "app/services/Services.h"
#include "foundation/assets/AtlasLoader.h"
#include "foundation/time/TimeController.h"

namespace Games::Scripts::App {

void BuildMainScene(Scene& scene)
{
    const Stage stage = BuildStage(scene);

    stage.AddManager<TimeController>();
    stage.AddManager<AtlasLoader>();
    AddServices(stage);
    AddBattlefield(stage);
    AddHeroSlots(stage);
    AddPageBar(stage);
    AddCounters(stage);
    AddPickupHeap(stage);

    // The stage has already made its holders in drawing order, so filling one holder later than
    // another does not bring it to the front.
    AddToast(stage);
    AddNotifyBar(stage);
    AddFlashCover(stage);
}

} // namespace Games::Scripts::App
