// What a player's finger does without thinking: it waits for a control to come up, and scrolls it into view.
#pragma once

#include "game/GameHarness.h"

namespace Testing {

// Steps until the condition holds. Throws, naming what was awaited, if it never does.
void Await(Harness& harness, std::string_view what, const std::function<bool()>& condition);

// Both throw if the control never comes within reach.
void ReachAndTap(Harness& harness, const Engine::Component& control);
void ReachAndTap(Harness& harness, std::string_view path);

// Taps a control that switches screens, and steps until the new one is uncovered.
void GoTo(GameHarness& game, std::string_view path);

} // namespace Testing
