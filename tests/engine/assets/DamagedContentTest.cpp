/*
 * Checks that the engine refuses damaged content with an error that names the file at fault. Each
 * case makes a fresh copy of the content, damages or removes one file in it, starts the engine
 * and, where needed, uses the file. The error text comes back as a string, and an empty string
 * means that nothing was refused. The original content is only read from.
 */
#include "engine/audio/AudioClip.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/storage/Files.h"
#include "support/OwnContentTest.h"

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

// Works on a copy of the baked content.
class DamagedContentTest : public EngineTest {
protected:
    DamagedContentTest()
    {
        settings.output = Output::Offscreen;
        settings.screenSize = {64, 64};
    }

    // Starts with one file changed, or missing if `damage` is empty, and returns why that was refused.
    std::string RefusalOf(
        const std::string& name, const std::function<void(std::string&)>& damage,
        const std::function<void()>& use = [] {})
    {
        settings.contentFolder = settings.dataFolder / "content";
        // A test may call this several times, so the copy from the call before has to go, or its
        // damage would still be there.
        fs::remove_all(settings.contentFolder);
        fs::copy(_baked, settings.contentFolder, fs::copy_options::recursive);
        fs::remove(settings.contentFolder / name);
        if (damage) {
            // The bytes come from the original, as the copy of this file has just been removed.
            std::string bytes = Files::Read(_baked / name);
            damage(bytes);
            Files::Write(settings.contentFolder / name, bytes);
        }
        try {
            Start();
            // Some faults show only when the content is used, so this runs once the engine has
            // started.
            use();
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

private:
    // Taken before the settings are pointed at the copy, which keeps the original folder known for
    // later calls.
    fs::path _baked = settings.contentFolder;
};

TEST_F(DamagedContentTest, AFontOrASpriteListThatIsNotAsBakedStopsTheStartByName)
{
    // The size stays the same, so a check of the length alone would miss this.
    const auto flipABit = [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; };
    // Keeps the first line whole, so the file still begins as it should but lacks its body.
    const auto cutAfterALine = [](std::string& bytes) { bytes.resize(bytes.find('\n') + 1); };
    for (const char* name : {"text.font", "atlases/field.sprites"}) {
        EXPECT_TRUE(Contains(RefusalOf(name, nullptr), name)) << name;
        EXPECT_TRUE(Contains(RefusalOf(name, flipABit), name)) << name;
        EXPECT_TRUE(Contains(RefusalOf(name, cutAfterALine), name)) << name;
    }
}

TEST_F(DamagedContentTest, TheSharedPartOfTheShadersIsNamedWhenItDoesNotCompile)
{
    const auto spoil = [](std::string& source) { source += "?\n"; };
    const auto compile = [] { const ShaderProgram program(Shading{}); };
    EXPECT_TRUE(Contains(RefusalOf("shaders/common.glsl", spoil, compile), "common.glsl"));
}

TEST_F(DamagedContentTest, ASoundThatDoesNotDecodeIsNamed)
{
    // SDL's dummy driver lets sound start on a machine without an audio device. It has to be
    // chosen before the engine starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    settings.output = Output::OffscreenWithSound;
    const std::string name = "sound/gun-3.ogg";
    // Overwrites 64 bytes with zeros and leaves the length and the start of the file alone, so the
    // fault lies past the header.
    const auto spoilTheCodebooks = [](std::string& bytes) { bytes.replace(200, 64, 64, '\0'); };
    // The settings are captured by reference, because the content folder changes to the copy only
    // inside the call.
    const auto decode = [&] { const AudioClip clip("gun", settings.contentFolder / name); };
    EXPECT_TRUE(Contains(RefusalOf(name, spoilTheCodebooks, decode), name + " cannot be decoded"));
}

} // namespace
} // namespace Testing
