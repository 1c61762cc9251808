/*
 * Plays effects and music through the audio manager with short clips written for the test. The
 * fixture registers an object with the manager, a music source and a few entries, and the tests
 * reach it through Instance() and the static calls. Effects borrow from a small set of sources and
 * are counted by the clips that are sounding. The music has its own source, which is followed
 * through changes of the settings.
 */
#include "foundation/sound/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "support/OwnContentTest.h"

#include <set>

namespace {

using namespace Games::Scripts;

struct Switches final : ISoundSettings {
    bool IsMusicOn() const override { return music; }
    bool IsSoundOn() const override { return sound; }
    Signal<bool>& MusicChanged() override { return changed; }

    // Stores the value and then tells the listeners. Writing to the field itself changes the
    // setting without a signal.
    void SetMusic(bool on) { changed.Dispatch(music = on); }

    bool music = true;
    bool sound = true;
    Signal<bool> changed;
};

class AudioManagerTest : public Testing::OwnContentTest {
protected:
    // The manager starts in the next frame.
    void SetUp() override
    {
        OwnContentTest::SetUp();
        // Every clip lasts half a second, which the waits in the tests rely on. The key "missing"
        // below gets no file.
        for (const char* key : {"music", "click", "hit-1", "hit-2", "hit-3"}) {
            WriteClip(key, 0.5F);
        }
        const ObjectTemplate audio = ObjectTemplate::Register("Audio", [this](SceneObject& object) {
            auto& manager = object.Add<AudioManager>();
            manager.musicSource = music = object.AddChild("Music").Add<AudioSource>();
            manager.maxSource = 2;
            manager.audioInfos = {{AudioType::BackGround, {"music"}, 0.4F, true},
                                  {AudioType::ButtonClick, {"click"}, 0.8F},
                                  {AudioType::SFX_EnemyHit, {"hit-1", "hit-2", "hit-3"}},
                                  {AudioType::SFX_EnemyDeath, {"missing"}}};
            manager.settings = std::make_unique<Switches>();
            // The manager owns the switches, so this pointer is good only while the manager lives.
            switches = static_cast<Switches*>(manager.settings.get());
        });
        // Runs the function registered above; until then the music handle and the switches are
        // empty.
        audio.Instantiate();
    }

    // Gives the clip names of the sources that are playing now, apart from looping ones. Among the
    // entries here only the music loops.
    static std::vector<std::string> Effects()
    {
        std::vector<std::string> playing;
        for (const AudioSource* source : AudioManager::Instance().Object().FindAllInChildren<AudioSource>()) {
            if (source->IsPlaying() && !source->IsLooping()) {
                playing.push_back(source->Clip()->Name());
            }
        }
        return playing;
    }

    Handle<AudioSource> music;
    Switches* switches = nullptr;
};

TEST_F(AudioManagerTest, EffectsWaitForTheirFirstLoadShareFewSourcesAndEndEvenWhilePaused)
{
    Time::SetScale(0);
    AudioManager::PlayAudio(AudioType::ButtonClick);
    // The clip has yet to be loaded, so the first click is heard a frame later.
    EXPECT_TRUE(Effects().empty());
    Step();
    EXPECT_EQ(Effects().size(), 1U);

    StepSeconds(0.3F);
    // At 0.3 seconds the first click still sounds, so one of these two gets the second source and
    // the other is dropped. At 0.55 seconds the first has ended, while the second is only 0.25
    // seconds in.
    AudioManager::PlayAudio(AudioType::ButtonClick);
    AudioManager::PlayAudio(AudioType::ButtonClick);
    EXPECT_EQ(Effects().size(), 2U);
    EXPECT_EQ(AudioManager::GetSource(), nullptr);

    StepSeconds(0.25F);
    EXPECT_EQ(Effects().size(), 1U);
    // A free source keeps the volume of the entry it last played.
    EXPECT_EQ(AudioManager::GetSource()->Volume(), 0.8F);
    AudioManager::Instance().StopAudio(AudioType::ButtonClick);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(AudioManagerTest, AnEntryPicksAmongItsClipsAndOneThatCannotPlayStaysSilent)
{
    std::set<std::string> heard;
    // If the picks are even, the chance that 30 of them leave out one of the three clips is about
    // 3 * (2/3)^30, or 1 in 64000.
    for (int play = 0; play < 30; ++play) {
        AudioManager::PlayAudio(AudioType::SFX_EnemyHit);
        Step();
        heard.insert(Effects().at(0));
        // Outlasts the clip, so the next round hears only its own.
        StepSeconds(0.6F);
    }
    EXPECT_EQ(heard.size(), 3U);

    for (const AudioType type : {AudioType::SFX_EnemyDeath, AudioType::SFX_EnemyDeath, AudioType::None}) {
        AudioManager::PlayAudio(type);
        Step();
        EXPECT_TRUE(Effects().empty());
    }
    // Two requests for the clip without a file leave one message: the failure is remembered.
    EXPECT_EQ(CountLogged("missing.ogg"), 1);
}

TEST_F(AudioManagerTest, TheMusicSettingMutesAndTurningItOnRestartsTheMusic)
{
    // No signal is sent, and the manager has not started yet, so it has to read the setting
    // itself. The music loops, so it still plays, muted, after two seconds.
    switches->music = false;
    StepSeconds(2);
    EXPECT_TRUE(music->IsPlaying() && music->IsMuted());

    switches->SetMusic(true);
    EXPECT_TRUE(music->IsPlaying() && !music->IsMuted());
    EXPECT_EQ(music->PlayTime(), 0);

    // Gives the music some play time, which shows that turning it off mutes it without rewinding.
    Step();
    switches->SetMusic(false);
    EXPECT_TRUE(music->IsMuted());
    EXPECT_GT(music->PlayTime(), 0);

    // A disabled manager does not follow the setting, so the music stays muted.
    AudioManager::Instance().SetEnabled(false);
    switches->SetMusic(true);
    EXPECT_TRUE(music->IsMuted());
}

TEST_F(AudioManagerTest, WithTheSoundSettingOffNothingStarts)
{
    switches->sound = false;
    Step();
    AudioManager::PlayAudio(AudioType::ButtonClick);
    switches->SetMusic(true);
    Step(2);

    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(AudioManager::Instance().Object().Find<AudioSource>(), nullptr);
}

} // namespace
