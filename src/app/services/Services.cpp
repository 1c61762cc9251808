/*
 * Adds sound, notifications and advertising to the scene, each on a root object of its own. The
 * first two objects are named here, while the third takes its name from its type.
 */
#include "app/services/Services.h"

#include "app/scenes/Stage.h"
#include "app/sound/GameSound.h"
#include "foundation/ads/AdsManager.h"
#include "foundation/notifications/NotifyUtils.h"

namespace Games::Scripts::App {

namespace {

// The channel is set up at every start, though nothing schedules on it.
void BuildNotifications(SceneObject& object)
{
    const DefaultChannelDefine reminder{
        .channelId = "0",
        .type = NotifyChannelType{0},
        .title = "Pipkeep",
        .description = "Monsters are at the gate. Your heroes are ready to roll!",
        .hoursRecall = 24,
    };
    // The component receives its list of channels, here just one, as it is added, so the channel
    // has to be complete before this call.
    object.Add<NotifyUtils>(std::vector{reminder}).isWaitADayToNotify = true;
}

} // namespace

void AddServices(const Stage& stage)
{
    BuildGameSound(stage.scene.AddObject("AudioManager"));
    BuildNotifications(stage.scene.AddObject("NotifyUtils"));
    stage.AddManager<AdsManager>();
}

} // namespace Games::Scripts::App
