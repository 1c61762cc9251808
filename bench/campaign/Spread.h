// The least, the mean and the most of some figures.
#pragma once

#include <algorithm>
#include <limits>

namespace Campaign {

struct Spread {
    int count = 0;
    double sum = 0;
    double least = std::numeric_limits<double>::infinity();
    double most = -std::numeric_limits<double>::infinity();

    void Add(double figure)
    {
        ++count;
        sum += figure;
        least = std::min(least, figure);
        most = std::max(most, figure);
    }

    double Mean() const { return sum / count; }
    // Never, without figures.
    bool IsWithin(double low, double high) const { return count > 0 && low <= least && most <= high; }
};

} // namespace Campaign
