/*
 * Puts several advertising providers behind one front. On start, the providers found among the
 * children are sorted into one list, then given a shared logger and initialised in that order.
 * Later calls walk the same list and use the first provider that answers yes for the kind of
 * advert. Under an editor the showing calls can be cut short instead, with any callback run as if
 * the advert had been completed.
 */
#include "foundation/ads/AdsManager.h"

#include "engine/application/Application.h"

#include <algorithm>

namespace Games::Scripts {

bool AdsManager::IsEditor()
{
    return Application::Settings().isEditor;
}

void AdsManager::WhenStarted()
{
    for (IAds* provider : Object().FindAllInChildren<IAds>()) {
        const auto isLater = [provider](const auto& other) { return other->OrderExecute() < provider->OrderExecute(); };
        // Inserted before the first provider of lower order, so the list runs from high to low and
        // equals keep the order they were found in: 5, 10, 5 becomes 10, 5, 5.
        _ads.insert(std::ranges::find_if(_ads, isLater), provider);
    }
    // Cleared first, as Initialize returns at once while it is set.
    _isNotInitialized = false;
    Initialize();
}

void AdsManager::Initialize()
{
    if (_isNotInitialized) {
        return;
    }

    _logger = LoggerFactory::CreateLogger(loggerType);
    // Providers get the logger before their own Initialize runs, so it is there for them to use.
    SetLogger(_logger);
    for (const Handle<IAds>& provider : _ads) {
        provider->Initialize();
    }
}

void AdsManager::SetLogger(const std::shared_ptr<IAdsLogger>& logger)
{
    for (const Handle<IAds>& provider : _ads) {
        provider->SetLogger(logger);
    }
}

bool AdsManager::IsBannerAvailable() const
{
    return FirstWith(&IAds::IsBannerAvailable) != nullptr;
}

bool AdsManager::IsInterstitialAvailable() const
{
    return FirstWith(&IAds::IsInterstitialAvailable) != nullptr;
}

bool AdsManager::IsRewardedVideoAvailable() const
{
    return FirstWith(&IAds::IsRewardedVideoAvailable) != nullptr;
}

bool AdsManager::IsAppOpenAdAvailable() const
{
    return FirstWith(&IAds::IsAppOpenAdAvailable) != nullptr;
}

void AdsManager::ShowBanner()
{
    if (IAds* provider = IsSkipping() ? nullptr : FirstWith(&IAds::IsBannerAvailable)) {
        provider->ShowBanner();
    }
}

void AdsManager::HideBanner()
{
    if (IAds* provider = FirstWith(&IAds::IsBannerAvailable)) {
        provider->HideBanner();
    }
}

void AdsManager::DestroyBanner()
{
    if (IAds* provider = FirstWith(&IAds::IsBannerAvailable)) {
        provider->DestroyBanner();
    }
}

template <class Callback, class... SkipResult>
void AdsManager::Show(Availability isAvailable, void (IShowAds::*show)(Callback), Callback onComplete,
                      SkipResult... result)
{
    // Skipping is decided before any provider is asked, so the callback runs even when there is
    // none. The pack is empty for callbacks without a parameter.
    if (IsSkipping()) {
        if (onComplete) {
            onComplete(result...);
        }
    } else if (IAds* provider = FirstWith(isAvailable)) {
        (provider->*show)(std::move(onComplete));
    }
}

void AdsManager::ShowInterstitial(std::function<void()> onComplete)
{
    Show(&IAds::IsInterstitialAvailable, &IAds::ShowInterstitial, std::move(onComplete));
}

void AdsManager::ShowRewardedVideo(std::function<void(bool)> onComplete)
{
    Show(&IAds::IsRewardedVideoAvailable, &IAds::ShowRewardedVideo, std::move(onComplete), true);
}

void AdsManager::ShowAppOpenAd(std::function<void()> onComplete)
{
    Show(&IAds::IsAppOpenAdAvailable, &IAds::ShowAppOpenAd, std::move(onComplete));
}

bool AdsManager::IsSkipping() const
{
    return !_isNotInitialized && isAutoSkipOnEditor && IsEditor();
}

IAds* AdsManager::FirstWith(Availability isAvailable) const
{
    for (const Handle<IAds>& provider : _ads) {
        // An empty handle is passed over rather than called through.
        if (provider && (*provider.*isAvailable)()) {
            return provider.Get();
        }
    }
    return nullptr;
}

} // namespace Games::Scripts
