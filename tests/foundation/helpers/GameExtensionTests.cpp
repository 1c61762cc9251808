#include "engine/application/Culture.h"
#include "foundation/helpers/GameExtensionUI.h"
#include "foundation/logging/LogConsole.h"
#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

using namespace GameExtension;
using GameExtensionTest = Testing::EngineTest;
using TextCases = std::vector<std::pair<float, std::string>>;

TEST_F(GameExtensionTest, ShortensAmounts)
{
    const TextCases cases{{0, "0"},        {12.5F, "12.5"},   {999, "999"},     {1000, "1K"},   {1234, "1.23K"},
                          {1125, "1.12K"}, {999999, "1000K"}, {1.5e6F, "1.5M"}, {2.9e9F, "2B"}, {-5000, "-5000"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(FormatMoneyK(amount), text);
    }

    Culture::SetDecimalSeparator(',');
    EXPECT_EQ(FormatMoneyK(1234), "1,23K");
    EXPECT_EQ(FormatMoneyK(12.5F), "12.5");
}

TEST_F(GameExtensionTest, RoundsDamageAwayFromZero)
{
    // Seven significant digits first, ties to even: 1234568.5 has eight.
    const TextCases cases{{-3, "0"},
                          {0, "0"},
                          {0.4F, "1"},
                          {1.5F, "2"},
                          {2.5F, "3"},
                          {2.4999998F, "3"},
                          {9.9999996F, "10"},
                          {1234.2F, "1234"},
                          {99999.95F, "100000"},
                          {1234567.5F, "1234568"},
                          {1234568.5F, "1234568"},
                          {12345678, "12345680"},
                          {3e9F, "3000000000"}};
    for (const auto& [damage, text] : cases) {
        EXPECT_EQ(FormatDmg(damage), text);
    }
}

TEST_F(GameExtensionTest, PicksFromTheWholeListAndDrawsNothingForAListOfOne)
{
    EXPECT_THROW(GetRandom(std::vector<int>{}), std::out_of_range);

    Random::Seed(5);
    EXPECT_EQ(GetRandom(std::vector{9}), 9);
    EXPECT_EQ(Random::Value(), RandomSource(5).Value());

    int seen = 0;
    for (int draw = 0; draw < 50; ++draw) {
        seen |= GetRandom(std::vector{1, 2, 4});
    }
    EXPECT_EQ(seen, 7);
}

TEST_F(GameExtensionTest, InsetsAreMeasuredInwards)
{
    LayoutRect& rect = Make<LayoutRect>().AddChild("Inner").Stretch();
    SetLeft(rect, 4);
    SetRight(rect, 10);
    EXPECT_EQ(rect.OffsetMin(), Vector2(4, 0));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-10, 0));
}

TEST_F(GameExtensionTest, AConsoleWarningNamesItsSenderAtTheInformationLevel)
{
    LogConsole::LogWarning(Make<LayoutRect>("Gate"), "Open");
    EXPECT_EQ(log.back().type, LogType::Log);
    EXPECT_EQ(log.back().text, "<b><color=#FFEA00>[Gate] Open</color></b>");
}

} // namespace
} // namespace Games::Scripts
