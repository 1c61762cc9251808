/*
 * Keeps the effects' random source in the current context, seeded with the bitwise complement of
 * the seed in the settings.
 */
#include "engine/effects/Decoration.h"

#include "engine/application/Application.h"

namespace Engine::Decoration {
namespace {

struct State {
    RandomSource chance{~Application::Settings().seed};
};

} // namespace

RandomSource& Chance()
{
    return Context::Get<State>().chance;
}

bool IsSeen()
{
    return Application::Settings().output != Output::None;
}

} // namespace Engine::Decoration
