/*
 * Wait and the destructor both finish the queue, but only Wait rethrows, as a destructor must not.
 */
#include "engine/jobs/Job.h"

#include "engine/jobs/BatchQueue.h"

namespace Engine {

Job::Job(std::shared_ptr<BatchQueue> batches) : _batches(std::move(batches)) {}

Job::~Job()
{
    _batches->Finish();
}

void Job::Wait()
{
    _batches->Finish();
    _batches->ThrowFailure();
}

} // namespace Engine
