// The templates of the overlays that stand ready, though nothing in play shows them yet. Each is instantiated under a
// holder that fills the screen, and draws nothing until it is asked to.
#pragma once

namespace Games::Scripts::App {

namespace OverlayKey {

// The root carries a `LoadingScreen`, a `Loading` and a `TutorialFocusItem` in turn.
constexpr const char* LOADING_DOOR = "ui/loading-door";
constexpr const char* SPINNER = "ui/spinner";
constexpr const char* TUTORIAL_FOCUS = "ui/tutorial-focus";

} // namespace OverlayKey

void RegisterSpareOverlays();

} // namespace Games::Scripts::App
