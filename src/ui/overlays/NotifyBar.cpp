/*
 * Fills a pooled row for each request and puts it in a queue. One routine empties the queue: it
 * pushes up the rows on screen, lets the next one in and waits until that has slid into place. A
 * row is listed from its entrance until it leaves.
 */
#include "ui/overlays/NotifyBar.h"

#include "foundation/pool/VelPool.h"

namespace Games::Scripts::UI {

void NotifyBar::ShowNotifyBar(const NotifyInfo& info)
{
    NotifyBarItem& row = SpawnRow();
    row.txtDes->SetText(info.description);
    row.ic->sprite = info.icon;
    row.ic->SetNativeSize();
    Enqueue(row);
}

void NotifyBar::RemoveNotify(NotifyBarItem& notify)
{
    std::erase(_lsLastNotify, Handle<NotifyBarItem>(notify));
}

NotifyBarItem& NotifyBar::SpawnRow() const
{
    return VelPool::Spawn(notifyAchievementPrefab, parentNotify.Get()).Prepare().SetTimeShow(showTime);
}

void NotifyBar::Enqueue(NotifyBarItem& row)
{
    _queueShow.emplace(row);
    // A running routine looks at the queue again after each entrance, so it finds the row by
    // itself.
    if (!_entrances.IsRunning()) {
        _entrances = StartRoutine(IEShowQueued());
    }
}

Routine NotifyBar::IEShowQueued()
{
    while (!_queueShow.empty()) {
        for (const Handle<NotifyBarItem>& shown : _lsLastNotify) {
            shown->MoveUp();
        }
        const Handle<NotifyBarItem> row = _queueShow.front();
        _queueShow.pop();
        _lsLastNotify.emplace_back(row->ShowNotify());
        co_await Until([row] { return row->IsCompleteMoveShow(); });
    }
}

} // namespace Games::Scripts::UI
