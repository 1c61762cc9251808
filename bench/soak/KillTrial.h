// What a restart after a kill may find of the change in which the game was killed.
#pragma once

#include "soak/Holdings.h"

#include <vector>

namespace Soak {

enum class Restart { Absent, Whole };

// The history holds what the records were before the fatal frame, and after it and each of the next. Of those frames,
// the finished ones had ended before the kill. Throws when the restart found neither the whole change nor none of it.
Restart JudgeRestart(const std::vector<Holdings>& history, std::size_t finished, const Holdings& found);

} // namespace Soak
