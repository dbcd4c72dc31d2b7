#pragma once

#include <fstream>
#include <string>

namespace bench {

/// The most of this process's memory that has been resident at once, in MiB, as Linux counts it (VmHWM).
inline double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

}  // namespace bench
