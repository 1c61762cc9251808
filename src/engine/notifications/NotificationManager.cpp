/*
 * Queues notifications under rising ids, drops each one from the queue once it is due by writing
 * it to the log, and keeps the queue on disk between runs. Initialize has to come first, because
 * Schedule accepts only the channels that it supplied. From then on a routine checks the queue on
 * each frame as Playing, while a pause or resume checks it as Away. Changes raise a shared flag,
 * and Save writes only when it is raised.
 */
#include "engine/notifications/NotificationManager.h"

#include "engine/application/Application.h"
#include "engine/application/Focus.h"
#include "engine/notifications/PendingFile.h"
#include "engine/routines/Waits.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr const char* FILE_NAME = "notifications.bin";

} // namespace

NotificationManager& NotificationManager::Get()
{
    return Context::Get<NotificationManager>();
}

NotificationManager::~NotificationManager()
{
    Save();
}

void NotificationManager::Initialize(std::vector<NotificationChannel> channels)
{
    _channels = std::move(channels);
    // A path that is already set marks a repeated call: it replaces the channels, but does not
    // load again or add the listeners and the routine twice.
    if (!_file.empty()) {
        return;
    }
    _file = Application::Settings().dataFolder / FILE_NAME;
    Load();
    // This must follow Load, so that what fell due between runs is delivered as Away, even where
    // reschedule is set.
    DeliverDue(Audience::Away);
    Application::OnPause.AddListener(this, &NotificationManager::OnPause);
    Focus::OnLost.AddListener(this, &NotificationManager::Save);
    Routines::Start(IEDeliver(), Life());
}

Notification NotificationManager::Schedule(Notification notification)
{
    if (std::ranges::find(_channels, notification.channelId, &NotificationChannel::id) == _channels.end()) {
        Log::Error(fmt::format("[NotificationManager] There is no channel \"{}\"", notification.channelId));
        // The caller may pass in a copy that still carries an id; clearing it makes the refusal
        // visible.
        notification.id.reset();
        return notification;
    }
    notification.id = ++_lastId;
    _hasUnsavedChanges = true;
    return _pending.emplace_back(std::move(notification));
}

void NotificationManager::Cancel(int id)
{
    if (std::erase_if(_pending, [id](const Notification& notification) { return notification.id == id; }) != 0) {
        _hasUnsavedChanges = true;
    }
}

Routine NotificationManager::IEDeliver()
{
    while (true) {
        co_await NextFrame();
        DeliverDue(Audience::Playing);
    }
}

void NotificationManager::DeliverDue(Audience audience)
{
    for (auto notification = _pending.begin(); notification != _pending.end();) {
        // With reschedule set and a deliveryTime of 100, a Playing pass at 105 keeps the entry,
        // and the next Away pass delivers it.
        const bool isHeldBack = notification->reschedule && audience == Audience::Playing;
        if (isHeldBack || notification->deliveryTime > Time::UnixTime()) {
            ++notification;
            continue;
        }
        Log::Info(fmt::format("[Notification] {}: {}", notification->title, notification->body));
        // Erasing yields the entry after the removed one, so only the branch that keeps an entry
        // advances by itself.
        notification = _pending.erase(notification);
        _hasUnsavedChanges = true;
    }
}

// Both on leaving and on coming back, whatever is due by then finds the player away.
void NotificationManager::OnPause(bool paused)
{
    // Delivery precedes the save, so that what was just delivered is not in the file and does not
    // come back at the next start.
    DeliverDue(Audience::Away);
    if (paused) {
        Save();
    }
}

void NotificationManager::Load()
{
    try {
        if (std::filesystem::exists(_file)) {
            // Decoding finishes before either member is assigned, so an exception leaves both the
            // list and the last id as they were.
            PendingFile::Contents contents = PendingFile::Decode(Files::Read(_file));
            _lastId = contents.lastId;
            _pending = std::move(contents.pending);
        }
    } catch (const std::exception& error) {
        Log::Error(
            fmt::format("[NotificationManager] {} is damaged and reads as empty: {}", _file.string(), error.what()));
    }
}

void NotificationManager::Save()
{
    if (!_hasUnsavedChanges) {
        return;
    }
    try {
        Files::Write(_file, PendingFile::Encode({_lastId, _pending}));
        // Reached only if the write did not throw; after a failure the flag stays up and the next
        // Save tries again.
        _hasUnsavedChanges = false;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[NotificationManager] {}", error.what()));
    }
}

} // namespace Engine
