/*
 * Wraps the function as a queue of one batch, whose index it ignores, and asks the pool for one
 * worker.
 */
#include "engine/jobs/BackgroundJob.h"

#include "engine/core/Context.h"
#include "engine/jobs/BatchQueue.h"
#include "engine/jobs/WorkerPool.h"

namespace Engine {

BackgroundJob::BackgroundJob(std::function<void()> work)
    : Job(std::make_shared<BatchQueue>(1, 1, [work = std::move(work)](int) { work(); }))
{
    Context::Get<WorkerPool>().Share(Batches(), 1);
}

} // namespace Engine
