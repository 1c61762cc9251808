/*
 * Checks the game's sound on three levels: the list of clips against the content folder, the state
 * of the music source, and the samples that the mixer really sends out. For the last,
 * HeardGameTest advances a MixedSound with each frame and keeps the loudest sample that its
 * listener was given.
 */
#include "data/settings/GameSettingsModel.h"
#include "engine/audio/AudioClip.h"
#include "foundation/sound/AudioManager.h"
#include "harness/MixedSound.h"
#include "support/GameTest.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Games::Scripts::App {
namespace {

using GameSoundTest = Testing::GameTest;

TEST_F(GameSoundTest, TheEntriesNameExactlyTheClipsThatAreBaked)
{
    // As sets, a clip used by several entries counts once. Equality works both ways: an entry
    // without a file fails, and so does a file that no entry uses.
    std::set<std::string> listed;
    for (const AudioInfoWithType& entry : AudioManager::Instance().audioInfos) {
        for (const AudioClipReference& clip : entry.clipReferences) {
            listed.insert(clip.Key());
        }
    }

    std::set<std::string> baked;
    for (const auto& file : std::filesystem::directory_iterator(settings.contentFolder / "sound")) {
        // A clip's key has no file extension, hence the stem.
        baked.insert("sound/" + file.path().stem().string());
    }
    EXPECT_EQ(listed, baked);
}

TEST_F(GameSoundTest, TheMusicLoopsOnABarLine)
{
    // Four beats at 126 a minute last about 1.905 seconds, so the 44 bars below come to about
    // 83.81.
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

// The game as the sound device hears it.
class HeardGameTest : public Testing::GameTest {
protected:
    HeardGameTest()
    {
        // Has to be set before the engine starts, as does the listener.
        settings.output = Output::OffscreenWithSound;
        _sound.listener = [this](std::span<const float> samples) {
            for (const float sample : samples) {
                _loudest = std::max(_loudest, std::abs(sample));
            }
        };
    }

    // The highest sample that the mixer sends out over that much time.
    float LoudestOver(float seconds)
    {
        // Forgets what was heard before, so each measurement covers only its own stretch of time.
        _loudest = 0;
        StepSeconds(seconds);
        return _loudest;
    }

private:
    void StepFrame() override
    {
        // The frame goes first, so that a sound it starts is already in the mix for the same
        // stretch of time.
        GameTest::StepFrame();
        _sound.Advance(frameTime);
    }

    Testing::MixedSound _sound;
    float _loudest = 0;
};

// Far below anything that a speaker plays, yet far above the rounding of a mix of silent voices.
constexpr float HEARD = 1e-4F;
constexpr float SECONDS = 0.5F;

TEST_F(HeardGameTest, EachSwitchSilencesWhatItNamesAndNothingElse)
{
    auto& switches = Model::GameSettingsModel::Instance();
    ASSERT_TRUE(StepUntil([] { return AudioManager::Instance().musicSource->IsPlaying(); }, 1));
    EXPECT_GT(LoudestOver(SECONDS), HEARD) << "the music";

    switches.IsMusicOn.SetValue(false);
    EXPECT_EQ(LoudestOver(SECONDS), 0) << "the music, switched off";

    // The music is off by now, so whatever is heard can only be the effect.
    AudioManager::PlayAudio(AudioType::SFX_EnemyHit);
    EXPECT_GT(LoudestOver(SECONDS), HEARD) << "an effect without the music";

    switches.IsSoundOn.SetValue(false);
    // Both are asked for after the switch, so this tests that new effects stay silent, not that
    // old ones are cut off.
    AudioManager::PlayAudio(AudioType::SFX_EnemyHit);
    AudioManager::PlayAudio(AudioType::ButtonClick);
    EXPECT_EQ(LoudestOver(SECONDS), 0) << "effects, switched off";

    switches.IsMusicOn.SetValue(true);
    EXPECT_GT(LoudestOver(SECONDS), HEARD) << "the music, switched on again";
}

} // namespace
} // namespace Games::Scripts::App
