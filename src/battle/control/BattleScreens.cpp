/*
 * Holds the connected screens by unique pointer in the engine's Context; connecting again destroys
 * the earlier ones, so fetch the pointer from Find for each use.
 */
#include "battle/control/BattleScreens.h"

#include "engine/core/Context.h"

namespace Games::Scripts::Core::Battle::BattleScreens {
namespace {

struct Connection {
    std::unique_ptr<IBattleScreens> screens;
};

} // namespace

void Connect(std::unique_ptr<IBattleScreens> screens)
{
    Engine::Context::Get<Connection>().screens = std::move(screens);
}

IBattleScreens* Find()
{
    return Engine::Context::Get<Connection>().screens.get();
}

} // namespace Games::Scripts::Core::Battle::BattleScreens
