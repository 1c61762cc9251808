// The game's scheduler of local notifications: one at a time for each channel, with an optional quiet first day. It
// also records when the game was first started. The main scene owns it.
#pragma once

#include "foundation/singletons/MonoSingleton.h"

#include <cstdint>

namespace Games::Scripts {

class JsonObject;
class JsonWriter;

enum class NotifyChannelType : int {};

struct DefaultChannelDefine {
    // A notification replaces the channel's earlier one only when this is the number of `type`.
    std::string channelId;
    NotifyChannelType type{};
    std::string title;
    std::string description;
    int hoursRecall = 0;
};

struct NotifyIdWithChannel {
    std::string channelId;
    int notifyId = 0;

    void Read(JsonObject& json);
    void Write(JsonWriter& json) const;
};

class NotifyUtils final : public MonoSingleton<NotifyUtils> {
public:
    static constexpr std::string_view _NOTIFY_ID = "notifyId";
    static constexpr std::string_view _TIME_FIRST_INSTALL = "time_first_install";

    explicit NotifyUtils(std::vector<DefaultChannelDefine> channels = {}) : _channels(std::move(channels)) {}

    bool isWaitADayToNotify = false;

    // Schedules the channel's notification, `hoursRecall` hours from now.
    void OnAfterFeatureWantToCallNotify(NotifyChannelType type);
    void CheckAndClearNotify(NotifyChannelType type);
    void SaveNotify() const;

private:
    void WhenStarted() override;
    void LoadNotifyIds();
    void LoadTimeFirstInstall();

    std::vector<DefaultChannelDefine> _channels;
    std::vector<NotifyIdWithChannel> _notifyIdWithChannels;
    std::int64_t _timeFirstInstall = 0;
};

} // namespace Games::Scripts
