// A queue of notification rows, which slide in one after another and push the earlier ones up. A manager of the main
// scene.
#pragma once

#include "foundation/singletons/MonoSingleton.h"
#include "ui/overlays/NotifyBarItem.h"

#include <queue>

namespace Games::Scripts::UI {

struct NotifyInfo {
    Sprite icon;
    std::string description;
};

class NotifyBar final : public MonoSingleton<NotifyBar> {
public:
    static void ShowNotify(const NotifyInfo& info) { Instance().ShowNotifyBar(info); }

    void ShowNotifyBar(const NotifyInfo& info);
    // With the icon and text that the row already has.
    void ShowNotifyBar() { Enqueue(SpawnRow()); }
    void RemoveNotify(NotifyBarItem& notify);

    Template<NotifyBarItem> notifyAchievementPrefab;
    Handle<SceneObject> parentNotify;
    // How long a row stays after its entrance.
    float showTime = 1.5F;

private:
    NotifyBarItem& SpawnRow() const;
    void Enqueue(NotifyBarItem& row);
    Routine IEShowQueued();

    RoutineHandle _entrances;
    // The rows on screen, the oldest first.
    std::vector<Handle<NotifyBarItem>> _lsLastNotify;
    std::queue<Handle<NotifyBarItem>> _queueShow;
};

} // namespace Games::Scripts::UI
