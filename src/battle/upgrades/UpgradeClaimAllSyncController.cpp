/*
 * Starts a wait, runs the claims, and counts the reports until there are as many as claims. The
 * count and the wait live in one shared ClaimRun, so there is one run at a time and a new one
 * replaces the old.
 */
#include "battle/upgrades/UpgradeClaimAllSyncController.h"

#include "data/signals/GameSignal.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/routines/Waits.h"

namespace Games::Scripts::Core::Battle::UpgradeClaimAllSyncController {
namespace {

struct ClaimRun {
    std::size_t claimCount = 0;
    RoutineHandle wait;
};

ClaimRun& Run()
{
    return Context::Get<ClaimRun>();
}

// A claim that is missing or fails will never be reported, and must not keep the battle paused.
void Invoke(const Claim& claim)
{
    bool wasHandedOver = false;
    if (claim) {
        Guarded([&] {
            claim();
            wasHandedOver = true;
        });
    }
    if (!wasHandedOver) {
        DoneClaim();
    }
}

Routine AwaitReports(std::size_t count)
{
    // Waiting comes before the first check, so claims that report at once still leave the caller a
    // frame to finish.
    do {
        co_await NextFrame();
    } while (Run().claimCount < count);
    OnDoneClaimAll();
}

} // namespace

void OnSelectUpgrades(std::vector<Claim> actions)
{
    // Clears reports left from an earlier run, which would otherwise end this one too soon.
    Abandon();
    if (actions.empty()) {
        OnDoneClaimAll();
        return;
    }
    // The handle is stored before any claim runs, so a claim that ends in Abandon finds a wait to
    // stop.
    Run().wait = Routines::Start(AwaitReports(actions.size()));
    for (const Claim& claim : actions) {
        Invoke(claim);
    }
}

void DoneClaim()
{
    ++Run().claimCount;
}

void OnDoneClaimAll()
{
    Run().claimCount = 0;
    GameSignal::Upgrade::OnDoneUpgrade.Dispatch();
}

void Abandon()
{
    std::exchange(Run(), {}).wait.Stop();
}

} // namespace Games::Scripts::Core::Battle::UpgradeClaimAllSyncController
