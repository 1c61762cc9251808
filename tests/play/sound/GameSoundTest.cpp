#include "data/settings/GameSettingsModel.h"
#include "engine/audio/AudioClip.h"
#include "foundation/sound/AudioManager.h"
#include "support/GameTest.h"

#include <set>

namespace Games::Scripts::App {
namespace {

using GameSoundTest = Testing::GameTest;

TEST_F(GameSoundTest, TheEntriesNameExactlyTheClipsThatAreBaked)
{
    std::set<std::string> listed;
    for (const AudioInfoWithType& entry : AudioManager::Instance().audioInfos) {
        for (const AudioClipReference& clip : entry.clipReferences) {
            listed.insert(clip.Key());
        }
    }

    std::set<std::string> baked;
    for (const auto& file : std::filesystem::directory_iterator(settings.contentFolder / "sound")) {
        baked.insert("sound/" + file.path().stem().string());
    }
    EXPECT_EQ(listed, baked);
}

TEST_F(GameSoundTest, TheMusicLoopsOnABarLine)
{
    constexpr float BAR_SECONDS = 4 * 60.0F / 126;
    const AudioSource& music = *AudioManager::Instance().musicSource;

    ASSERT_TRUE(StepUntil([&music] { return music.IsPlaying(); }, 0.2F));
    EXPECT_TRUE(music.IsLooping());
    EXPECT_NEAR(music.Clip()->Length(), 44 * BAR_SECONDS, 1e-4F);
}

TEST_F(GameSoundTest, MusicThatWasTurnedOffStaysOffAfterARestart)
{
    Model::GameSettingsModel::Instance().IsMusicOn.SetValue(false);
    EXPECT_TRUE(AudioManager::Instance().musicSource->IsMuted());

    StartGame();
    EXPECT_TRUE(AudioManager::Instance().musicSource->IsMuted());
}

} // namespace
} // namespace Games::Scripts::App
