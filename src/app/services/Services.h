// The services that stand in the main scene: sound, local notifications and advertising.
#pragma once

namespace Games::Scripts::App {

struct Stage;

void AddServices(const Stage& stage);

} // namespace Games::Scripts::App
