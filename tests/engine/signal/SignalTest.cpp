/*
 * Checks which listeners a signal calls, in what order, and how it copes with changes, vanished
 * owners and exceptions. Listeners append a letter to a string that is passed by reference through
 * the whole dispatch, so the resulting text tells who ran and when.
 */
#include "engine/signal/Signal.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Listener final : Tracked {
    void A(std::string& heard) { heard += 'a'; }
    void B(std::string& heard) { heard += 'b'; }
};

class SignalTest : public testing::Test {
protected:
    std::string Dispatch() const
    {
        std::string heard;
        signal.Dispatch(heard);
        return heard;
    }

    Signal<std::string&> signal;
    Listener listener;
};

TEST_F(SignalTest, RunsEveryRegistrationInOrderAndRemovesTheLatest)
{
    signal.AddListener(&listener, &Listener::A);
    signal.AddListener(&listener, &Listener::B);
    signal.AddListener(&listener, &Listener::A);
    EXPECT_EQ(Dispatch(), "aba");

    // The same method on another object is a different registration, so removing it changes
    // nothing. Removing A then takes the later of the two: "aba" becomes "ab", not "ba".
    Listener stranger;
    signal.RemoveListener(&stranger, &Listener::B);
    signal.RemoveListener(&listener, &Listener::A);
    EXPECT_EQ(Dispatch(), "ab");
}

TEST_F(SignalTest, ChangesDuringADispatchCountFromTheNext)
{
    ListenerId self{};
    // Captures self by reference because the id is assigned only after AddListener has returned.
    self = signal.AddListener([&](std::string&) {
        signal.RemoveListener(self);
        signal.RemoveListener(&listener, &Listener::A);
        signal.AddListener(&listener, &Listener::B);
    });
    signal.AddListener(&listener, &Listener::A);
    // The removed A is still heard in the running dispatch, and the added B only in the next.
    EXPECT_EQ(Dispatch(), "a");
    EXPECT_EQ(Dispatch(), "b");
}

TEST_F(SignalTest, AListenerWhoseOwnerIsGoneIsNeverCalled)
{
    auto owner = std::make_unique<Listener>();
    // Unlike a removal, the loss of an owner counts at once, even in the middle of a dispatch.
    signal.AddListener([&owner](std::string&) { owner.reset(); });
    signal.AddListener(owner.get(), &Listener::A);
    EXPECT_EQ(Dispatch(), "");
}

// Enough registrations to be swept out several times over, removed in an order that is neither first nor last.
TEST_F(SignalTest, ManyComeAndGoAndTheRestKeepTheirOrder)
{
    std::vector<ListenerId> ids;
    std::string expected;
    for (int round = 0; round < 3; ++round) {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            ids.push_back(signal.AddListener([letter](std::string& heard) { heard += letter; }));
            expected += letter;
        }
        // With 26 ids this removes indices 1, 4 and so on to 25, nine letters of each round.
        for (std::size_t i = ids.size() - 25; i < ids.size(); i += 3) {
            signal.RemoveListener(ids[i]);
            // A dash keeps expected aligned with ids; erasing here would shift the later indices.
            expected[i] = '-';
        }
    }
    std::erase(expected, '-');
    EXPECT_EQ(Dispatch(), expected);
    EXPECT_EQ(signal.ListenerCount(), expected.size());

    // Also passes ids that were removed above, which must do no harm.
    for (std::size_t i = ids.size(); i-- > 0;) {
        signal.RemoveListener(ids[i]);
    }
    EXPECT_EQ(Dispatch(), "");
    EXPECT_EQ(signal.ListenerCount(), 0U);
}

TEST_F(SignalTest, OnlyListenersWithOwnersAreCounted)
{
    auto owner = std::make_unique<Listener>();
    signal.AddListener(owner.get(), &Listener::A);
    signal.AddListener(&listener, &Listener::B);
    owner.reset();
    // Counted before any dispatch could have cleared out the lost owner.
    EXPECT_EQ(signal.ListenerCount(), 1U);
    EXPECT_EQ(Dispatch(), "b");
}

TEST_F(SignalTest, AnExceptionEndsTheDispatchAndReachesTheDispatcher)
{
    signal.AddListener([](std::string&) { throw std::runtime_error("broken"); });
    signal.AddListener(&listener, &Listener::A);
    std::string heard;
    EXPECT_THROW(signal.Dispatch(heard), std::runtime_error);
    EXPECT_EQ(heard, "");
}

} // namespace
} // namespace Engine
