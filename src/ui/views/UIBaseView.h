// What screens and popups share: opening and closing through the animation on their object. The scene owns a view.
#pragma once

#include "engine/canvas/UiGroup.h"
#include "foundation/Prelude.h"
#include "ui/animations/IAnimation.h"

namespace Games::Scripts::UI {

class IView {
public:
    virtual ~IView() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
};

class IAnimate {
public:
    virtual ~IAnimate() = default;

    virtual void OnOpen() = 0;
    virtual void OnStop() = 0;
    virtual void OnClose(Callback onComplete) = 0;
};

class IUseTransition {
public:
    virtual ~IUseTransition() = default;

    virtual bool IsUseTransition() const = 0;
    virtual void SetIsUseTransition(bool isUseTransition) = 0;
};

class UIBaseView : public Component, public IView, public IAnimate {
public:
    void Open() final { OnOpen(); }
    void Close() final { OnClose({}); }
    void OnStop() final { anim->OnStop(); }

    void OnOpen() override;
    void OnClose(Callback onComplete) override;

    // Both are found on the object when it is created.
    Handle<IAnimation> anim;
    Handle<UiGroup> canvasGroup;

protected:
    // An override calls this first.
    void WhenCreated() override;

    // Activates the view, above the others of its holder.
    void BringToFront() const;

    // Lets the framework, which knows only the base class, call back with the class that was asked for.
    template <class T, class Base>
    static std::function<void(Base&)> AsReceiver(std::function<void(T&)> onComplete)
    {
        return [onComplete = std::move(onComplete)](Base& view) {
            if (onComplete) {
                onComplete(dynamic_cast<T&>(view));
            }
        };
    }
};

} // namespace Games::Scripts::UI
