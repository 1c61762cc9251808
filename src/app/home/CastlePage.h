// The template of the castle page: the track of levels climbing its tower, and the upgrade panel.
#pragma once

namespace Games::Scripts::App {

void RegisterCastlePage();

} // namespace Games::Scripts::App
