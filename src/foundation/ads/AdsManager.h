// One front for all advertising providers: each request goes to the first that has an advert of its kind. When none
// has, nothing happens and the callback is not called. It stands in the main scene; the game ships without a provider.
#pragma once

#include "foundation/ads/AdsLogger.h"
#include "foundation/ads/IAds.h"
#include "foundation/singletons/MonoSingleton.h"

namespace Games::Scripts {

class AdsManager final : public MonoSingleton<AdsManager>, public IInitialAds, public ICheckValidAds, public IShowAds {
public:
    LoggerType loggerType = LoggerType::NoLog;
    // Under an editor, adverts are skipped and reported as completed.
    bool isAutoSkipOnEditor = true;

    static bool IsEditor();

    // Until the manager has started and collected its providers, all of these do nothing.

    IAdsLogger* Logger() const override { return _logger.get(); }
    void Initialize() override;
    void SetLogger(const std::shared_ptr<IAdsLogger>& logger) override;

    bool IsBannerAvailable() const override;
    bool IsInterstitialAvailable() const override;
    bool IsRewardedVideoAvailable() const override;
    bool IsAppOpenAdAvailable() const override;

    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowInterstitial(std::function<void()> onComplete) override;
    void ShowRewardedVideo(std::function<void(bool)> onComplete) override;
    void ShowAppOpenAd(std::function<void()> onComplete) override;

private:
    using Availability = bool (ICheckValidAds::*)() const;

    void WhenStarted() override;
    bool IsSkipping() const;
    IAds* FirstWith(Availability isAvailable) const;

    template <class Callback, class... SkipResult>
    void Show(Availability isAvailable, void (IShowAds::*show)(Callback), Callback onComplete, SkipResult... result);

    std::vector<Handle<IAds>> _ads;
    bool _isNotInitialized = true;
    std::shared_ptr<IAdsLogger> _logger;
};

} // namespace Games::Scripts
