// Runs the claims of one choice, and announces `OnDoneUpgrade` once whatever applies them has reported each one done.
#pragma once

#include <functional>
#include <vector>

namespace Games::Scripts::Core::Battle {

using Claim = std::function<void()>;

namespace UpgradeClaimAllSyncController {

// The claims run within the call. The announcement follows a frame later at the earliest, or at once without claims.
void OnSelectUpgrades(std::vector<Claim> actions);
void DoneClaim();
void OnDoneClaimAll();
// Stops waiting, and announces nothing.
void Abandon();

} // namespace UpgradeClaimAllSyncController

} // namespace Games::Scripts::Core::Battle
