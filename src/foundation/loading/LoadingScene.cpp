#include "foundation/loading/LoadingScene.h"

#include "engine/application/Abort.h"
#include "engine/assets/Downloads.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/assets/AddressableDataHolder.h"
#include "foundation/helpers/NumberText.h"
#include "foundation/storage/LocalStorageUtils.h"

#include <fmt/format.h>

namespace Games::Scripts {
namespace {

constexpr float FILL_TWEEN_SECONDS = 0.2F;
constexpr float HOLDER_TIMEOUT_SECONDS = 15;
constexpr double KILOBYTE = 1024;
constexpr double SMALLEST_SIZE_IN_MB = 1'000'000;
constexpr double PERCENT = 100;

std::string Decimal(double value, int places)
{
    return NumberText::InDeviceCulture(fmt::format("{:.{}f}", value, places));
}

template <class T>
bool CheckSucceeded(const LoadHandle<T>& step, std::string_view what)
{
    if (!step.HasSucceeded()) {
        Log::Error(fmt::format("[LoadingScene] {} failed; going on with the local content. {}", what, step.Error()));
    }
    return step.HasSucceeded();
}

} // namespace

bool LoadingScene::IsFirstLoading()
{
    return !LocalStorageUtils::HasKey(FIRST_PASS_LOADING);
}

void LoadingScene::SetFirstLoading()
{
    LocalStorageUtils::SetInt(FIRST_PASS_LOADING, 1);
}

std::string LoadingScene::BToMb(double bytes)
{
    return bytes < SMALLEST_SIZE_IN_MB ? Decimal(BToKb(bytes), 2) + "Kb" : Decimal(BToKb(bytes) / KILOBYTE, 2) + "Mb";
}

double LoadingScene::BToKb(double bytes)
{
    return bytes / KILOBYTE;
}

void LoadingScene::WhenCreated()
{
    Object().SurviveSceneChanges();
}

void LoadingScene::WhenStarted()
{
    StartAsync(DownloadBundles());
}

Routine LoadingScene::DownloadBundles()
{
    if (clearCache) {
        Downloads::ClearCache();
    }
    const LoadHandle<> initialization = Downloads::Initialize();
    co_await initialization;

    if (CheckSucceeded(initialization, "Initialising the loader")) {
        const LoadHandle<std::int64_t> total = Downloads::GetDownloadSize(preloadingKeys);
        co_await total;
        if (CheckSucceeded(total, "Asking for the download size") && total.Result() >= 1) {
            co_await IEDownloadKeys(total.Result());
        }
    }
    StartRoutine(GotoMainScene());
}

Routine LoadingScene::IEDownloadKeys(std::int64_t total)
{
    const auto totalBytes = static_cast<double>(total);
    double downloaded = 0;

    for (const std::string& key : preloadingKeys) {
        const LoadHandle<std::int64_t> size = Downloads::GetDownloadSize({key});
        co_await size;
        if (!CheckSucceeded(size, "Asking for the download size") || size.Result() < 1) {
            continue;
        }
        const auto keyBytes = static_cast<double>(size.Result());
        const LoadHandle<> download = Downloads::DownloadDependencies(key);
        while (!download.IsDone()) {
            co_await NextFrame();
            // A bundle that failed is counted again by every later key that shares it.
            const double current = std::min(downloaded + download.CompletedFraction() * keyBytes, totalBytes);
            SetProgress(static_cast<float>(current / totalBytes), current, totalBytes);
        }
        _error += download.Error();
        downloaded += keyBytes;
    }
}

Routine LoadingScene::GotoMainScene()
{
    const Handle<AddressableDataHolder> holder = AddressableDataHolder::Instance();
    holder->Initialize();

    SetProgressJoinScene(0);
    for (float t = 0; t < percentFakeLoad;) {
        co_await NextFrame();
        t += Time::DeltaTime() / fakeLoadTime1;
        SetProgressJoinScene(t);
    }
    _coroutine.Stop();

    for (float waited = 0; !holder->Initialized() && waited < HOLDER_TIMEOUT_SECONDS; waited += Time::DeltaTime()) {
        co_await NextFrame();
    }
    // Without one of its tables the game would be a blank screen, or a battle that never begins.
    if (!holder->FirstError().empty()) {
        Abort::Request(holder->FirstError());
        co_return;
    }
    if (!holder->Initialized()) {
        Log::Error("[LoadingScene] AddressableDataHolder init timeout. SO singletons may be null.");
    }
    _coroutine = StartRoutine(IELoadScene());
}

Routine LoadingScene::IELoadScene()
{
    const float remainingShare = 1 - percentFakeLoad;
    const LoadHandle<Handle<Scene>> load = Assets::LoadScene(sceneGame);
    while (!load.IsDone()) {
        co_await NextFrame();
        SetProgressJoinScene(percentFakeLoad + load.CompletedFraction() * remainingShare);
    }
    if (!load.HasSucceeded()) {
        Abort::Request(load.Error());
        co_return;
    }
    SetFirstLoading();
    Object().Destroy();
}

void LoadingScene::SetProgress(float progress, double currentV, double maxV)
{
    SetProgressIm(progress);
    txtLoadStatus->SetText(
        fmt::format("Downloading... {}% - {} / {}", Decimal(progress * PERCENT, 2), BToMb(currentV), BToMb(maxV)));
}

void LoadingScene::SetProgressIm(float i)
{
    _imTween.Kill();
    _imTween = Tweens::FillAmount(*imProgress, i, FILL_TWEEN_SECONDS);
}

void LoadingScene::SetProgressJoinScene(float progress) const
{
    imProgress->SetFillAmount(progress);
    txtLoadStatus->SetText(fmt::format("Loading... {}%", Decimal(progress * PERCENT, 1)));
}

} // namespace Games::Scripts
