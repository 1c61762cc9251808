#include "engine/jobs/ParallelFor.h"

#include "engine/core/Context.h"
#include "engine/jobs/BatchQueue.h"
#include "engine/jobs/WorkerPool.h"

namespace Engine {

ParallelFor::ParallelFor(int count, int batchSize, std::function<void(int)> execute)
    : _batches(std::make_shared<BatchQueue>(count, batchSize, std::move(execute)))
{
    if (_batches->BatchCount() > 1) {
        // The waiting thread takes a batch itself.
        Context::Get<WorkerPool>().Share(_batches, _batches->BatchCount() - 1);
    }
}

ParallelFor::~ParallelFor()
{
    _batches->Finish();
}

void ParallelFor::Wait()
{
    _batches->Finish();
    _batches->ThrowFailure();
}

} // namespace Engine
