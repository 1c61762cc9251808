#include "engine/core/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace Engine {
namespace {

using Function = InlineFunction<int(int), 32>;

// Counts its calls, and holds a token so that a test can see when it is destroyed. `Padding` decides whether it fits.
template <std::size_t Padding>
struct Counter {
    std::shared_ptr<int> token;
    int calls = 0;
    std::array<char, Padding> padding{};

    int operator()(int step) { return calls += step; }
};

template <class Callable>
void ExpectKeptWhole()
{
    const auto token = std::make_shared<int>();
    Function first = Callable{token};
    EXPECT_EQ(token.use_count(), 2);
    EXPECT_EQ(first(1), 1);

    // The state moves along with it, and the one moved from is empty.
    Function second = std::move(first);
    EXPECT_FALSE(first); // NOLINT(bugprone-use-after-move): an empty one is what a move leaves.
    EXPECT_EQ(second(2), 3);
    EXPECT_EQ(token.use_count(), 2);

    Function third;
    third = std::move(second);
    EXPECT_EQ(third(3), 6);
    EXPECT_EQ(token.use_count(), 2);

    // Whatever it held before is destroyed when another takes its place.
    third = [](int step) { return -step; };
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(third(4), -4);
}

TEST(InlineFunctionTest, ACallableIsCalledMovedAndDestroyedOnceWhetherItFitsOrNot)
{
    static_assert(sizeof(Counter<0>) <= 32 && sizeof(Counter<64>) > 32);
    ExpectKeptWhole<Counter<0>>();
    ExpectKeptWhole<Counter<64>>();
}

TEST(InlineFunctionTest, OnlyOneWithACallableIsSet)
{
    EXPECT_FALSE(Function());
    EXPECT_FALSE(Function(nullptr));
    EXPECT_TRUE(Function([](int step) { return step; }));

    // Ending with a callable still in it destroys that.
    const auto token = std::make_shared<int>();
    {
        const Function holding = Counter<64>{token};
        EXPECT_EQ(token.use_count(), 2);
    }
    EXPECT_EQ(token.use_count(), 1);
}

} // namespace
} // namespace Engine
