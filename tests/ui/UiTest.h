// The fixture of a test on the main scene's stage and overlays alone: no battle, and only the views that it registers.
#pragma once

#include "app/ViewCatalogues.h"
#include "app/kit/Kit.h"
#include "app/overlays/FlashCover.h"
#include "app/overlays/Messages.h"
#include "app/overlays/SpareOverlays.h"
#include "app/scenes/Stage.h"
#include "harness/Pointer.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Games::Scripts;
using namespace Games::Scripts::UI;
using namespace Games::Scripts::App::Kit;

class UiTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        App::RegisterViewCatalogues();
        App::RegisterSpareOverlays();
        Scenes::Register("Stage", [this](Scene& scene) {
            stage.emplace(App::BuildStage(scene));
            App::AddToast(*stage);
            App::AddNotifyBar(*stage);
            App::AddFlashCover(*stage);
        });
        Scenes::Load("Stage");
        Step(2);
    }

    // Builds, as a template would, on an object that fills the screen and wakes when it is done.
    void Build(const std::function<void(LayoutRect&)>& build)
    {
        const auto fill = [&build](SceneObject& root) { build(LayoutRect::Of(root).Stretch()); };
        ObjectTemplate::Register("Sample", fill).Instantiate(&stage->screens.Object());
        Step();
    }

    template <class T>
    T& AddOverlay(const char* key)
    {
        return Template<T>(key).InstantiateComponent(&stage->toasts.Object());
    }

    // A callback that notes its name in `events`.
    std::function<void()> Note(std::string name)
    {
        return [this, name] { events.push_back(name); };
    }

    using Events = std::vector<std::string>;

    std::optional<App::Stage> stage;
    Events events;
};

} // namespace Testing
