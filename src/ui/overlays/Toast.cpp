/*
 * Returns the toast that is showing to the pool, then spawns an item and plays it. One sequence
 * raises it and fades it in, holds it, and fades it out before returning it. The place and time
 * are read when `Play` builds the sequence, so they must be set first.
 */
#include "ui/overlays/Toast.h"

#include "engine/canvas/CanvasTweens.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::UI {
namespace {

constexpr float ENTER_RISE = 100;
constexpr float ENTER_TIME = 0.2F;
constexpr float LEAVE_RISE = 50;
constexpr float LEAVE_TIME = 0.1F;

} // namespace

ToastItem& ToastItem::SetTimeShow(float t)
{
    _timeShow = t;
    return *this;
}

ToastItem& ToastItem::SetStartPosY(float pos)
{
    _showPosY = pos;
    return *this;
}

ToastItem& ToastItem::SetText(std::string_view str)
{
    toastTxt->SetText(str);
    return *this;
}

void ToastItem::Play()
{
    Object().SetActive(true);
    // With a resting height of 0 it rises from -100 to 0, and leaves towards 50.
    rectTrs->SetAnchoredY(_showPosY - ENTER_RISE);
    group->SetAlpha(0);

    _moveSeq.Kill();
    _moveSeq = Sequence(*this);
    _moveSeq.Append(Tweens::Fade(*group, 1, ENTER_TIME))
        .Join(Tweens::AnchoredMoveY(*rectTrs, _showPosY, ENTER_TIME))
        .AppendInterval(_timeShow)
        .Append(Tweens::AnchoredMoveY(*rectTrs, _showPosY + LEAVE_RISE, LEAVE_TIME))
        .Join(Tweens::Fade(*group, 0, LEAVE_TIME))
        .OnComplete([this] { VelPool::DeSpawn(*this); });
}

void ToastItem::WhenDisabled()
{
    ListedWhileEnabled::WhenDisabled();
    // An item closed early would otherwise play on in the pool and be returned a second time.
    _moveSeq.Kill();
}

void Toast::Show(std::string_view str, float timeShow, float showPosY)
{
    Close();
    const Toast& toast = Instance();
    ToastItem& item = VelPool::Spawn(toast.prefabItem, &toast.contentHolder->Object());
    item.Object().SetLocalPosition(Vector3(0));
    item.SetStartPosY(showPosY).SetTimeShow(timeShow).SetText(str).Play();
}

void Toast::Close()
{
    for (const Handle<ToastItem>& item : ToastItem::Instances()) {
        VelPool::DeSpawn(item);
    }
}

} // namespace Games::Scripts::UI
