/*
 * Reads the screen's measures from the application's settings on each call and stores none. When
 * the settings give no safe area, the whole screen counts as safe.
 */
#include "engine/render/Screen.h"

#include "engine/application/Application.h"

namespace Engine::Screen {

Vector2 Size()
{
    return Application::Settings().screenSize;
}

float Width()
{
    return Size().x;
}

float Height()
{
    return Size().y;
}

Rect SafeArea()
{
    return Application::Settings().safeArea.value_or(Rect{{0, 0}, Size()});
}

} // namespace Engine::Screen
