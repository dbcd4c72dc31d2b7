#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Processor time of every thread of this process so far, the GL driver's included. Unlike the wall clock it hardly
/// moves with what else the machine runs.
inline double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The sample below which a fraction `q` of them lie: 0.5 the median, 0.99 the 99th percentile. Zero when none.
inline double Quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    const auto at = samples.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, at);
    return *at;
}

}  // namespace bench
