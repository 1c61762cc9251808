// How several shots that leave together are spread.
#pragma once

namespace Games::Scripts::Core::Battle {

// The angle of one of `count` shots that are spaced evenly from -`widest` to `widest`. A lone one goes straight on.
constexpr float FanAngle(int index, int count, float widest)
{
    return count > 1 ? -widest + static_cast<float>(index) * 2 * widest / static_cast<float>(count - 1) : 0;
}

} // namespace Games::Scripts::Core::Battle
