#include "foundation/assets/AtlasLoader.h"

#include "support/EngineTest.h"

namespace {

using namespace Games::Scripts;
using AtlasLoaderTest = Testing::EngineTest;

TEST_F(AtlasLoaderTest, RequestsAreAnsweredInOrderWhenTheLoadEndsAndLaterOnesAtOnce)
{
    AtlasLoader& loader = Make<AtlasLoader>();
    std::string answers;
    const auto request = [&answers](const std::string& name, const char* mark) {
        SpriteAtlas::OnRequest.Dispatch(name, [&answers, mark](const SpriteAtlas* atlas) {
            answers += mark + (atlas != nullptr ? atlas->Name() : "none") + " ";
        });
    };
    request("menu", "1");
    request("menu", "2");
    request("unknown", "3");
    EXPECT_EQ(answers, "");

    Step();
    request("menu", "4");
    loader.SetEnabled(false);
    request("menu", "5");
    EXPECT_EQ(answers, "1menu 2menu 3none 4menu ");
}

} // namespace
