/*
 * Checks that parallel and background jobs do all their work exactly once, hand a failure to
 * whoever waits, and finish before they are destroyed. Jobs write into arrays or counters that
 * outlive them, and the results are read only after Wait or the end of the job's scope.
 */
#include "engine/jobs/BackgroundJob.h"
#include "engine/jobs/NativeArray.h"
#include "engine/jobs/ParallelFor.h"
#include "engine/jobs/WorkerPool.h"
#include "support/EngineTest.h"

#include <atomic>

namespace Testing {
namespace {

using namespace Engine;
using ParallelForTest = EngineTest;

TEST_F(ParallelForTest, RunsEveryIndexOnceAndStartsWorkersOnlyForSeveralBatches)
{
    // The counts rise, so those that fit into one batch of 64 are checked before 65 needs a second
    // batch and with it the workers.
    for (const int count : {0, 1, 64, 65, 5000}) {
        NativeArray<int> visits(count);
        ParallelFor(count, 64, [entries = visits.Span()](int index) {
            ++entries[static_cast<std::size_t>(index)];
        }).Wait();
        // A skipped index would leave 0 and a repeated one 2, so counting the ones catches both.
        EXPECT_EQ(std::ranges::count(visits.Span(), 1), count);
        EXPECT_EQ(Context::Get<WorkerPool>().WorkerCount() > 0, count > 64) << count;
    }
}

TEST_F(ParallelForTest, FailureReachesWhoeverWaits)
{
    ParallelFor job(1000, 10, [](int index) {
        if (index == 500) {
            throw std::runtime_error("broken");
        }
    });
    EXPECT_THROW(job.Wait(), std::runtime_error);
}

TEST_F(ParallelForTest, JobThatNobodyWaitsForIsFinishedBeforeItsDataGoes)
{
    NativeArray<bool> marks(1000);
    {
        // Nothing calls Wait; the destructor at the end of this scope has to, as the job writes to
        // marks by reference.
        const ParallelFor job(marks.Length(), 8, [&marks](int index) { marks[index] = true; });
    }
    EXPECT_EQ(std::ranges::count(marks.Span(), true), 1000);
}

TEST_F(ParallelForTest, BackgroundJobRunsOnceWhileTheCallerGoesOnAndReportsItsFailure)
{
    // Atomic because the job adds to it on another thread.
    std::atomic<int> runs = 0;
    {
        BackgroundJob job([&runs] { ++runs; });
        job.Wait();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(Context::Get<WorkerPool>().WorkerCount(), 1);
    }
    {
        const BackgroundJob forgotten([&runs] { ++runs; });
    }
    EXPECT_EQ(runs, 2);

    BackgroundJob broken([] { throw std::runtime_error("broken"); });
    EXPECT_THROW(broken.Wait(), std::runtime_error);
}

} // namespace
} // namespace Testing
