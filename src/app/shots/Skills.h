// The seven kinds of special skill, and the shots, zones and lightning that the upgrade table gives them.
#pragma once

namespace Games::Scripts::App {

void RegisterSkills();

} // namespace Games::Scripts::App
