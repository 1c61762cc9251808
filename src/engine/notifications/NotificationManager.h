// Queues local notifications and delivers those that fall due, which on this platform means a console line. The pending
// list is written to "notifications.bin" when the game loses focus, pauses or stops. The context owns it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/notifications/Notification.h"
#include "engine/routines/Routine.h"

#include <filesystem>
#include <vector>

namespace Engine {

class NotificationManager final : public Tracked {
public:
    static NotificationManager& Get();
    ~NotificationManager() override;

    // The first call also reads the pending list back; a damaged file logs an error and reads as empty.
    void Initialize(std::vector<NotificationChannel> channels);

    // The notification as it was queued. One for a channel that is not known is refused and gets no id.
    Notification Schedule(Notification notification);
    void Cancel(int id);

    const std::vector<Notification>& Pending() const { return _pending; }

private:
    enum class Audience { Playing, Away };

    Routine IEDeliver();
    void DeliverDue(Audience audience);
    void OnPause(bool paused);
    void Load();
    void Save();

    std::filesystem::path _file;
    std::vector<NotificationChannel> _channels;
    std::vector<Notification> _pending;
    int _lastId = 0;
    bool _hasUnsavedChanges = false;
};

} // namespace Engine
