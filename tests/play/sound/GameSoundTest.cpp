#include "app/sound/GameSound.h"

#include "engine/audio/AudioClip.h"
#include "foundation/sound/AudioManager.h"
#include "support/EngineTest.h"

#include <set>

namespace Games::Scripts::App {
namespace {

class GameSoundTest : public Testing::EngineTest {
protected:
    AudioManager& StartSound()
    {
        SceneObject& object = ObjectTemplate::Register("sound", BuildGameSound).Instantiate();
        StepSeconds(0.1F);
        return object.Get<AudioManager>();
    }
};

TEST_F(GameSoundTest, TheEntriesNameExactlyTheClipsThatAreBaked)
{
    std::set<std::string> listed;
    for (const AudioInfoWithType& entry : StartSound().audioInfos) {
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
    const AudioSource& music = *StartSound().musicSource;

    ASSERT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.IsLooping());
    EXPECT_NEAR(music.Clip()->Length(), 44 * BAR_SECONDS, 1e-4F);
}

} // namespace
} // namespace Games::Scripts::App
