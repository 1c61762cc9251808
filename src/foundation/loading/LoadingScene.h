// The start-up: downloads what the loader still needs, preloads the design tables and loads the main scene, behind a
// progress bar. Its object outlives the first scene and then destroys itself, so the bar and the text stand under it.
#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"
#include "foundation/loading/SceneName.h"

#include <cstdint>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Games::Scripts {

class LoadingScene final : public Component {
public:
    static constexpr std::string_view FIRST_PASS_LOADING = "f_pass_loading";

    Handle<Label> txtLoadStatus;
    Handle<Image> imProgress;
    bool clearCache = false;
    std::string sceneGame = SceneName::MAIN_SCENE;
    // Keys of the catalogue, content/data/catalogue.json.
    std::vector<std::string> preloadingKeys;
    // The seconds that the timed fill would take to reach 1, and where it stops for the main scene's load.
    float fakeLoadTime1 = 2;
    float percentFakeLoad = 0.7F;

    static bool IsFirstLoading();
    static void SetFirstLoading();

    // "0.98Kb", or "0.95Mb" from a million bytes up.
    static std::string BToMb(double bytes);
    static double BToKb(double bytes);

    // For tracing the start-up, which is silent in a shipped game.
    static void Log(std::string_view /*msg*/) {}

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Routine DownloadBundles();
    Routine IEDownloadKeys(std::int64_t total);
    Routine GotoMainScene();
    Routine IELoadScene();

    void SetProgress(float progress, double currentV, double maxV);
    void SetProgressIm(float i);
    void SetProgressJoinScene(float progress) const;

    RoutineHandle _coroutine;
    std::string _error;
    Tween _imTween;
};

} // namespace Games::Scripts
