#include "foundation/ads/AdsManager.h"

#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

// Notes each call that it gets in the test's journal.
class Provider final : public Component, public IAds {
public:
    Provider(int order, bool hasAdverts, std::string& journal)
        : _order(order), _hasAdverts(hasAdverts), _journal(journal)
    {
    }

    int OrderExecute() const override { return _order; }
    void SetAfterCheckGDPR() override {}
    IAdsLogger* Logger() const override { return _logger.get(); }
    void SetLogger(const std::shared_ptr<IAdsLogger>& logger) override { _logger = logger; }
    void Initialize() override { Note(_logger ? "init" : "init without a logger"); }

    bool IsBannerAvailable() const override { return _hasAdverts; }
    bool IsInterstitialAvailable() const override { return _hasAdverts; }
    bool IsRewardedVideoAvailable() const override { return _hasAdverts; }
    bool IsAppOpenAdAvailable() const override { return _hasAdverts; }

    void ShowBanner() override { Note("banner"); }
    void HideBanner() override { Note("hide"); }
    void DestroyBanner() override { Note("destroy"); }
    void ShowInterstitial(std::function<void()> /*onComplete*/) override { Note("interstitial"); }
    void ShowRewardedVideo(std::function<void(bool)> onComplete) override { onComplete(false); }
    void ShowAppOpenAd(std::function<void()> /*onComplete*/) override { Note("open"); }

private:
    void Note(const std::string& call) { _journal += Object().Name() + ":" + call + " "; }

    int _order;
    bool _hasAdverts;
    std::string& _journal;
    std::shared_ptr<IAdsLogger> _logger;
};

class AdsManagerTest : public Testing::EngineTest {
protected:
    void AddProvider(const char* name, int order, bool hasAdverts)
    {
        AdsManager::Instance().Object().AddChild(name).Add<Provider>(order, hasAdverts, journal);
    }

    std::string ShowEverything()
    {
        journal.clear();
        AdsManager& ads = AdsManager::Instance();
        ads.ShowBanner();
        ads.HideBanner();
        ads.DestroyBanner();
        ads.ShowInterstitial([this] { journal += "done "; });
        ads.ShowAppOpenAd([this] { journal += "done "; });
        ads.ShowRewardedVideo([this](bool isEarned) { journal += isEarned ? "earned" : "not earned"; });
        return journal;
    }

    std::string journal;
};

TEST_F(AdsManagerTest, WithoutAProviderNothingIsShownOrCompleted)
{
    const AdsManager& ads = AdsManager::Instance();
    Step();
    EXPECT_FALSE(ads.IsBannerAvailable() || ads.IsInterstitialAvailable() || ads.IsRewardedVideoAvailable()
                 || ads.IsAppOpenAdAvailable());
    EXPECT_EQ(ShowEverything(), "");
}

TEST_F(AdsManagerTest, TheHighestProviderThatHasAnAdvertShowsIt)
{
    AddProvider("low", 1, true);
    AddProvider("empty", 5, false);
    AddProvider("mid", 3, true);
    AddProvider("tie", 3, true);
    EXPECT_EQ(ShowEverything(), "");

    Step();
    EXPECT_EQ(journal, "empty:init mid:init tie:init low:init ");
    EXPECT_TRUE(AdsManager::Instance().IsRewardedVideoAvailable());
    EXPECT_EQ(ShowEverything(), "mid:banner mid:hide mid:destroy mid:interstitial mid:open not earned");
}

TEST_F(AdsManagerTest, AnEditorSkipsAdvertsAsCompleted)
{
    settings.isEditor = true;
    Start();
    AddProvider("only", 1, true);
    EXPECT_EQ(ShowEverything(), "");

    Step();
    EXPECT_EQ(ShowEverything(), "only:hide only:destroy done done earned");
}

TEST(LoggerFactoryTest, AValueThatNamesNoLoggerIsRefused)
{
    EXPECT_THROW(LoggerFactory::CreateLogger(static_cast<LoggerType>(7)), std::out_of_range);
}

} // namespace
} // namespace Games::Scripts
