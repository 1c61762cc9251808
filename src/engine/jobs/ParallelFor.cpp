/*
 * Asks the pool for one worker fewer than there are batches: 3 batches ask for 2 workers, while
 * one or none asks for nobody.
 */
#include "engine/jobs/ParallelFor.h"

#include "engine/core/Context.h"
#include "engine/jobs/BatchQueue.h"
#include "engine/jobs/WorkerPool.h"

namespace Engine {

ParallelFor::ParallelFor(int count, int batchSize, std::function<void(int)> execute)
    : Job(std::make_shared<BatchQueue>(count, batchSize, std::move(execute)))
{
    if (Batches()->BatchCount() > 1) {
        // The waiting thread takes a batch itself.
        Context::Get<WorkerPool>().Share(Batches(), Batches()->BatchCount() - 1);
    }
}

} // namespace Engine
