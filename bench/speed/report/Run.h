// One run of a measured program, and the readings that it wrote.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Speed {

class Run final {
public:
    // Runs a program that lies beside this one, to its end. Throws when it fails.
    explicit Run(const std::string& commandLine);

    // All of these throw when there is no such reading.
    const std::vector<double>& All(const std::string& name) const;
    double One(const std::string& name) const { return All(name).front(); }
    // From the start of the process to a moment that it recorded.
    double MsUntil(const std::string& moment) const { return One(moment) - _startMs; }

private:
    double _startMs;
    std::map<std::string, std::vector<double>> _readings;
};

double Mean(const std::vector<double>& values);
// The value that this share of them does not exceed: 0.5 is the median and 1 the greatest.
double Quantile(std::vector<double> values, double share);

} // namespace Speed
