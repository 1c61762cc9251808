/*
 * Starts a program, reads its output until it ends, and keeps the values under their names in the
 * order in which they came, for the report to average or rank.
 */
#include "speed/report/Run.h"

#include "speed/Probe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace Speed {

// The clock is read before popen, so MsUntil includes starting the process. With exec the program
// replaces the shell, and pclose gets its own exit status.
Run::Run(const std::string& commandLine) : _startMs(NowMs())
{
    // NOLINTNEXTLINE(cert-env33-c): the commands are the report's own
    FILE* output = popen(("exec ./" + commandLine).c_str(), "r");
    if (output == nullptr) {
        throw std::runtime_error("cannot start " + commandLine);
    }
    for (std::array<char, 128> buffer{}; std::fgets(buffer.data(), buffer.size(), output) != nullptr;) {
        const std::string line = buffer.data();
        const std::size_t space = line.find(' ');
        _readings[line.substr(0, space)].push_back(std::stod(line.substr(space + 1)));
    }
    if (pclose(output) != 0) {
        throw std::runtime_error(commandLine + " failed");
    }
}

const std::vector<double>& Run::All(const std::string& name) const
{
    const auto found = _readings.find(name);
    if (found == _readings.end()) {
        throw std::runtime_error("there is no reading of " + name);
    }
    return found->second;
}

double Mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Quantile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    // Rounds the rank up: the median of 5 values is at ceil(2.5) - 1 = 2. With no values the index
    // wraps around and at() throws.
    return values.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1);
}

} // namespace Speed
