#include "foundation/pool/FreeClones.h"
#include "support/EngineTest.h"

#include <random>
#include <set>

namespace Games::Scripts {
namespace {

using FreeClonesTest = Testing::EngineTest;

// Clones freed and taken at random, across many words of places, against a plain ordered set.
TEST_F(FreeClonesTest, TheFirstFreeIsAlwaysTheOneMadeFirst)
{
    constexpr std::size_t CLONES = 300;
    std::vector<SceneObject*> clones;
    FreeClones free;
    for (std::size_t i = 0; i < CLONES; ++i) {
        clones.push_back(&SceneObject::Create("Clone"));
        ASSERT_EQ(free.NewPlace(), i);
    }
    EXPECT_EQ(free.First(), nullptr);

    std::mt19937 random(7);
    std::set<std::size_t> expected;
    for (int step = 0; step < 20000; ++step) {
        // Mostly near the front, where the search starts, and now and then anywhere.
        const std::size_t place = step % 5 == 0 ? random() % CLONES : random() % 70;
        if (random() % 2 == 0) {
            free.MarkFree(place, *clones[place]);
            expected.insert(place);
        } else {
            free.MarkTaken(place);
            expected.erase(place);
        }
        ASSERT_EQ(free.First(), expected.empty() ? nullptr : clones[*expected.begin()]) << "at step " << step;
    }
}

} // namespace
} // namespace Games::Scripts
