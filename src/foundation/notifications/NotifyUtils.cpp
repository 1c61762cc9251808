#include "foundation/notifications/NotifyUtils.h"

#include "engine/notifications/NotificationManager.h"
#include "foundation/helpers/FindBy.h"
#include "foundation/helpers/GameExtension.h"
#include "foundation/json/JsonHelper.h"
#include "foundation/storage/LocalStorageUtils.h"

#include <algorithm>

namespace Games::Scripts {
namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr double SECONDS_PER_HOUR = 3600;
constexpr int BADGE_NUMBER = 1;

std::int64_t Now()
{
    return GameExtension::TotalSeconds(Time::UnixTime());
}

} // namespace

void NotifyIdWithChannel::Read(JsonObject& json)
{
    json.Read("channelId", channelId);
    json.Read("notifyId", notifyId);
}

void NotifyIdWithChannel::Write(JsonWriter& json) const
{
    json.Write("channelId", channelId);
    json.Write("notifyId", notifyId);
}

void NotifyUtils::OnAfterFeatureWantToCallNotify(NotifyChannelType type)
{
    // The stored time may be any number, so the day is taken off the side that cannot overflow.
    if (isWaitADayToNotify && Now() - SECONDS_PER_DAY < _timeFirstInstall) {
        return;
    }
    CheckAndClearNotify(type);

    const DefaultChannelDefine* channel = FindBy(_channels, &DefaultChannelDefine::type, type);
    if (channel == nullptr) {
        return;
    }
    const Notification scheduled = NotificationManager::Get().Schedule({
        .title = channel->title,
        .body = channel->description,
        .deliveryTime = Time::UnixTime() + channel->hoursRecall * SECONDS_PER_HOUR,
        .badgeNumber = BADGE_NUMBER,
        .reschedule = false,
        .channelId = channel->channelId,
    });
    if (scheduled.id) {
        _notifyIdWithChannels.push_back({channel->channelId, *scheduled.id});
        SaveNotify();
    }
}

void NotifyUtils::CheckAndClearNotify(NotifyChannelType type)
{
    const std::string channelId = std::to_string(static_cast<int>(type));
    const auto stored = std::ranges::find(_notifyIdWithChannels, channelId, &NotifyIdWithChannel::channelId);
    if (stored != _notifyIdWithChannels.end()) {
        NotificationManager::Get().Cancel(stored->notifyId);
        _notifyIdWithChannels.erase(stored);
    }
}

void NotifyUtils::SaveNotify() const
{
    LocalStorageUtils::SetString(_NOTIFY_ID, JsonHelper::ToJson(_notifyIdWithChannels));
}

void NotifyUtils::WhenStarted()
{
    LoadNotifyIds();
    LoadTimeFirstInstall();

    std::vector<NotificationChannel> channels;
    channels.reserve(_channels.size());
    for (const DefaultChannelDefine& channel : _channels) {
        channels.push_back({channel.channelId, channel.title, channel.description});
    }
    NotificationManager::Get().Initialize(std::move(channels));
}

void NotifyUtils::LoadNotifyIds()
{
    if (!LocalStorageUtils::HasKey(_NOTIFY_ID)) {
        return;
    }
    try {
        _notifyIdWithChannels = JsonHelper::FromJson<NotifyIdWithChannel>(LocalStorageUtils::GetString(_NOTIFY_ID));
    } catch (const std::exception& error) {
        LocalStorageUtils::SetAsideDamaged(_NOTIFY_ID, error.what());
        SaveNotify();
    }
}

void NotifyUtils::LoadTimeFirstInstall()
{
    if (LocalStorageUtils::HasKey(_TIME_FIRST_INSTALL)) {
        try {
            _timeFirstInstall = LocalStorageUtils::GetLong(_TIME_FIRST_INSTALL);
            return;
        } catch (const std::exception& error) {
            LocalStorageUtils::SetAsideDamaged(_TIME_FIRST_INSTALL, error.what());
        }
    }
    _timeFirstInstall = Now();
    LocalStorageUtils::SetLong(_TIME_FIRST_INSTALL, _timeFirstInstall);
}

} // namespace Games::Scripts
