#include "engine/jobs/BackgroundJob.h"

#include "engine/core/Context.h"
#include "engine/jobs/BatchQueue.h"
#include "engine/jobs/WorkerPool.h"

namespace Engine {

BackgroundJob::BackgroundJob(std::function<void()> work)
    : _work(std::make_shared<BatchQueue>(1, 1, [work = std::move(work)](int) { work(); }))
{
    Context::Get<WorkerPool>().Share(_work, 1);
}

BackgroundJob::~BackgroundJob()
{
    _work->Finish();
}

void BackgroundJob::Wait()
{
    _work->Finish();
    _work->ThrowFailure();
}

} // namespace Engine
