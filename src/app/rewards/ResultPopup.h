// The templates of the result popup and of its reward rows.
#pragma once

namespace Games::Scripts::App {

void RegisterResultPopup();

} // namespace Games::Scripts::App
