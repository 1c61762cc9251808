// How the floor and the game are measured, alike. Each writes its raw readings as `name value` lines, and leaves all
// arithmetic to the report.
#pragma once

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Speed {

// On a clock that all processes share, so that the report can count from the moment at which it started one.
inline double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A name may come many times.
inline void Record(const char* name, double value)
{
    std::printf("%s %.4f\n", name, value);
}

inline double MemoryMb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    throw std::runtime_error("The system does not tell " + field);
}

inline double RssMb()
{
    return MemoryMb("VmRSS:");
}

inline double PeakRssMb()
{
    return MemoryMb("VmHWM:");
}

} // namespace Speed
