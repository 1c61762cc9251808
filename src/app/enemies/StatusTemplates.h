// The status effects: "status/burn", "status/poison" and "status/freeze".
#pragma once

namespace Games::Scripts::App {

void RegisterStatusTemplates();

} // namespace Games::Scripts::App
