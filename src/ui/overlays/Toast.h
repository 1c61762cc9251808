// One short message at a time, which rises into place, stays and fades away. `Toast` is a manager of the main scene;
// its items come from the pool.
#pragma once

#include "engine/canvas/Label.h"
#include "engine/canvas/UiGroup.h"
#include "engine/tween/Tween.h"
#include "foundation/singletons/MonoSingleton.h"
#include "ui/overlays/ListedWhileEnabled.h"

namespace Games::Scripts::UI {

class ToastItem final : public ListedWhileEnabled<ToastItem> {
public:
    ToastItem& SetTimeShow(float t);
    // The height at which it rests.
    ToastItem& SetStartPosY(float pos);
    ToastItem& SetText(std::string_view str);

    // It returns to the pool when it has faded.
    void Play();

    Handle<UiGroup> group;
    Handle<Label> toastTxt;
    Handle<LayoutRect> rectTrs;

private:
    void WhenDisabled() override;

    Sequence _moveSeq;
    float _showPosY = 0;
    float _timeShow = 0;
};

class Toast final : public MonoSingleton<Toast> {
public:
    static constexpr float DEFAULT_TIME_SHOW = 1.3F;

    // Takes the place of any toast that is showing.
    static void Show(std::string_view str, float timeShow = DEFAULT_TIME_SHOW, float showPosY = 0);
    static void Close();

    Template<ToastItem> prefabItem;
    Handle<LayoutRect> contentHolder;
};

} // namespace Games::Scripts::UI
