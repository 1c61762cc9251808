// How the loader runs its work: as a routine that is handed the promise which it has to settle.
#pragma once

#include "engine/assets/LoadHandle.h"

namespace Engine {

template <class T, class Work, class... Arguments>
LoadHandle<T> StartLoad(Work work, Arguments... arguments)
{
    LoadPromise promise;
    LoadHandle<T> handle(promise.Operation());
    Routines::Start(work(std::move(promise), std::move(arguments)...));
    return handle;
}

} // namespace Engine
