// The spinner: an icon that fades in, turns, and fades out when it is closed or its time is up. `Loading` is a scene
// manager; its items come from the pool. It runs on scaled time.
#pragma once

#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/UiGroup.h"
#include "engine/tween/Tween.h"
#include "foundation/singletons/MonoSingleton.h"
#include "ui/overlays/ListedWhileEnabled.h"

namespace Games::Scripts::UI {

class LoadingItem final : public ListedWhileEnabled<LoadingItem> {
public:
    void Show(bool isAutoClose);
    // Fades out, and then returns to the pool.
    void RemoveLoading();

    Handle<LayoutRect> rotateGo;
    Handle<UiGroup> group;
    // In degrees a second.
    float rotateSpeed = 200;
    float timeAutoStop = 5;

private:
    void Update() override;
    void WhenDisabled() override;

    Routine IEAutoClose();
    Tween FadeTo(float alpha);

    Tween _fadeTween;
};

class Loading final : public MonoSingleton<Loading> {
public:
    // Any spinner that is showing fades out.
    static void Open(bool isAutoClose = true);
    static void Close();

    Template<LoadingItem> prefabItem;
    Handle<LayoutRect> contentHolder;
};

} // namespace Games::Scripts::UI
