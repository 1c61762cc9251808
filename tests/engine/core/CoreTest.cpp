/*
 * Checks that log markup is turned into terminal codes or dropped, and that seeded random numbers
 * repeat and stay within their range.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace Engine {
namespace {

TEST(LogTest, TagsBecomeColoursOnATerminalAndVanishElsewhere)
{
    // The lone "<" is text and must survive; the hex pairs 42, 91 and E5 are 66, 145 and 229.
    constexpr std::string_view LINE = "<b><color=#4291E5>[Castle] 1 < 2</color></b>";
    EXPECT_EQ(Log::Render(LINE, false), "[Castle] 1 < 2");
    EXPECT_EQ(Log::Render(LINE, true), "\033[1m\033[38;2;66;145;229m[Castle] 1 < 2\033[39m\033[22m");
}

TEST(RandomTest, ASeedRepeatsAndARangeLeavesOutItsUpperEnd)
{
    RandomSource source(7);
    RandomSource twin(7);
    std::set<int> faces;
    for (int roll = 0; roll < 200; ++roll) {
        const int face = source.Range(1, 7);
        ASSERT_EQ(face, twin.Range(1, 7));
        faces.insert(face);
    }
    EXPECT_EQ(faces, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

} // namespace
} // namespace Engine
