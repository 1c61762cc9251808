// The template of the slot-machine reel. No screen shows one yet.
#pragma once

namespace Games::Scripts::App {

constexpr const char* REEL_TEMPLATE = "ui/reel";

void RegisterReel();

} // namespace Games::Scripts::App
