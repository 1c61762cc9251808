#include "ui/loading/Loading.h"

#include "engine/canvas/CanvasTweens.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::UI {
namespace {

constexpr float FADE_TIME = 0.2F;

} // namespace

void LoadingItem::Show(bool isAutoClose)
{
    Object().SetActive(true);
    group->SetAlpha(0);
    FadeTo(1);
    if (isAutoClose) {
        StartRoutine(IEAutoClose());
    }
}

void LoadingItem::RemoveLoading()
{
    FadeTo(0).OnComplete([this] { VelPool::DeSpawn(*this); });
}

void LoadingItem::Update()
{
    SceneObject& spinner = rotateGo->Object();
    spinner.SetLocalRotation(spinner.LocalRotation() * Quaternion::AboutZ(rotateSpeed * Time::DeltaTime()));
}

void LoadingItem::WhenDisabled()
{
    ListedWhileEnabled::WhenDisabled();
    _fadeTween.Kill();
    rotateGo->Object().SetLocalRotation({});
}

Routine LoadingItem::IEAutoClose()
{
    co_await Seconds(timeAutoStop);
    RemoveLoading();
}

Tween LoadingItem::FadeTo(float alpha)
{
    _fadeTween.Kill();
    _fadeTween = Tweens::Fade(*group, alpha, FADE_TIME);
    return _fadeTween;
}

void Loading::Open(bool isAutoClose)
{
    Close();
    const Loading& loading = Instance();
    LoadingItem& item = VelPool::Spawn(loading.prefabItem, &loading.contentHolder->Object());
    item.Object().SetLocalPosition(Vector3(0));
    item.Show(isAutoClose);
}

void Loading::Close()
{
    for (const Handle<LoadingItem>& item : LoadingItem::Instances()) {
        item->RemoveLoading();
    }
}

} // namespace Games::Scripts::UI
