// What an advertising provider implements. A provider is a component on or under the object of the `AdsManager`.
#pragma once

#include <functional>
#include <memory>

namespace Games::Scripts {

class IAdsLogger;

class IInitialAds {
public:
    virtual ~IInitialAds() = default;

    virtual IAdsLogger* Logger() const = 0;
    virtual void Initialize() = 0;
    virtual void SetLogger(const std::shared_ptr<IAdsLogger>& logger) = 0;
};

class ICheckValidAds {
public:
    virtual ~ICheckValidAds() = default;

    virtual bool IsBannerAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsAppOpenAdAvailable() const = 0;
};

// For a provider that loads its adverts on request. The manager never asks for this.
class IRequestAds {
public:
    virtual ~IRequestAds() = default;

    virtual void RequestBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void RequestAppOpenAd() = 0;
};

class IShowAds {
public:
    virtual ~IShowAds() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowInterstitial(std::function<void()> onComplete) = 0;
    // The callback learns whether the reward was earned.
    virtual void ShowRewardedVideo(std::function<void(bool)> onComplete) = 0;
    virtual void ShowAppOpenAd(std::function<void()> onComplete) = 0;
};

class IAds : public IInitialAds, public ICheckValidAds, public IShowAds {
public:
    // The provider with the highest is asked first.
    virtual int OrderExecute() const = 0;
    virtual void SetAfterCheckGDPR() = 0;
};

} // namespace Games::Scripts
