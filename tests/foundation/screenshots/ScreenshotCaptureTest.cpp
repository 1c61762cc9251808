/*
 * Takes pictures with the capture tool, with and without a camera, and checks the files it leaves
 * in the data folder. Rendering goes to an offscreen output of a known size, so the expected
 * measures can be worked out. Each picture is checked by its name and by the header bytes of the
 * PNG, then removed so that the next check finds only its own.
 */
#include "foundation/screenshots/ScreenshotCapture.h"

#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <regex>

namespace Games::Scripts {
namespace {

class ScreenshotCaptureTest : public Testing::EngineTest {
protected:
    // GoogleTest runs the constructor before SetUp, so these settings are in place by then.
    ScreenshotCaptureTest()
    {
        settings.output = Output::Offscreen;
        settings.screenSize = {90, 160};
    }

    std::filesystem::path Folder() const { return settings.dataFolder / "Screenshots"; }

    // Checks the one file that has been written, and removes it.
    void ExpectPng(const std::string& prefix, int width, int height) const
    {
        const std::filesystem::path file = std::filesystem::directory_iterator(Folder())->path();
        const std::regex name(prefix + R"(_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)");
        EXPECT_TRUE(std::regex_match(file.filename().string(), name)) << file;

        const std::string png = Files::Read(file);
        // Where char is signed, a byte above 127, such as the 180 of the first width, would come
        // out negative without the cast.
        const auto byteAt = [&png](std::size_t offset) { return static_cast<unsigned char>(png.at(offset)); };
        // A PNG holds its width at offset 16 and its height at 20, as four bytes each with the
        // highest first. The two low bytes are enough here: 300 is 1 * 256 + 44.
        EXPECT_EQ(byteAt(18) * 256 + byteAt(19), width);
        EXPECT_EQ(byteAt(22) * 256 + byteAt(23), height);
        EXPECT_EQ(byteAt(25), 2) << "colour without alpha";
        std::filesystem::remove(file);
    }
};

TEST_F(ScreenshotCaptureTest, PicturesGoUnderTheDataFolderAtTheirSizes)
{
    auto& tool = Make<ScreenshotCapture>();
    tool.CaptureScreenshotNoUI();
    EXPECT_EQ(CountLogged("No Camera Assigned or Found!"), 1);
    EXPECT_FALSE(std::filesystem::exists(Folder()));

    Make<Camera>().isMain = true;
    // The picture has twice the screen's size: 90 by 160 becomes 180 by 320.
    tool.CaptureFullScreen();
    ExpectPng("Screenshot", 180, 320);

    tool.resolutionWidth = 300;
    tool.resolutionHeight = 200;
    tool.CaptureScreenshotNoUI();
    ExpectPng("Screenshot_300x200", 300, 200);
    EXPECT_EQ(CountLogged("Screenshot saved to: " + Folder().string()), 1);
}

} // namespace
} // namespace Games::Scripts
