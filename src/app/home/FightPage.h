// The template of the fight page: the keep under its sky, the chapter's monsters at the gate, and the Fight button.
#pragma once

namespace Games::Scripts::App {

void RegisterFightPage();

} // namespace Games::Scripts::App
