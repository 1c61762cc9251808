#include "foundation/events/EventManager.h"

#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

using EventManagerTest = Testing::EngineTest;

struct Listener final : Tracked {
    void OnPlain() { heard += "plain "; }
    void OnParam(const std::any& param) { heard += std::any_cast<std::string>(param); }
    std::string heard;
};

TEST_F(EventManagerTest, AnIdThatHasHadAPlainListenerNeverPassesItsParameterAgain)
{
    constexpr EventID ID{1};
    Listener listener;
    EventManager::AddListener(ID, &listener, &Listener::OnParam);
    EventManager::RemoveListener(ID, &listener, &Listener::OnPlain);
    EventManager::Dispatch(ID, std::string("first "));
    EventManager::Dispatch(EventID{2}, std::string("other "));

    EventManager::AddListener(ID, &listener, &Listener::OnPlain);
    EventManager::Dispatch(ID, std::string("second "));
    EventManager::RemoveListener(ID, &listener, &Listener::OnPlain);
    EventManager::Dispatch(ID, std::string("third "));

    EXPECT_EQ(listener.heard, "first plain ");
}

} // namespace
} // namespace Games::Scripts
