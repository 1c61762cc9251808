// How the home screens turn down a purchase.
#pragma once

#include "ui/overlays/Toast.h"

namespace Games::Scripts::UI {

// Tells the player in a toast, and the console in an error line.
inline void ShowRefusal(std::string_view reason)
{
    Toast::Show(reason);
    Log::Error(reason);
}

constexpr std::string_view CANNOT_AFFORD_UPGRADE = "Not enough currency to upgrade!";

} // namespace Games::Scripts::UI
