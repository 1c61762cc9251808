/*
 * Forwards starting, drawing and statistics to the display, but only when the settings name an
 * output. Without one the first two do nothing and the statistics are zeros, so callers need no
 * test of their own.
 */
#include "engine/render/Graphics.h"

#include "engine/application/Application.h"
#include "engine/render/gl/Display.h"
#include "engine/render/sprites/SpriteCatalogue.h"
#include "engine/text/Font.h"

namespace Engine::Graphics {
namespace {

bool HasOutput()
{
    return Application::Settings().output != Output::None;
}

} // namespace

void Start()
{
    if (HasOutput()) {
        // Missing content is found out before a window opens.
        SpriteCatalogue::Get();
        Font::Get();
        Display::Get();
    }
}

void DrawFrame()
{
    if (HasOutput()) {
        Display::Get().DrawFrame();
    }
}

DrawStatistics Statistics()
{
    return HasOutput() ? Display::Get().Statistics() : DrawStatistics{};
}

} // namespace Engine::Graphics
