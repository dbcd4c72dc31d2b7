#pragma once

#include <cstdint>

namespace test {

/// Counts what the test program allocates with `new`, from any thread, so that a steady frame can be seen to make
/// none. AddressSanitizer keeps `new` to itself, and then nothing is counted.
class Allocations {
public:
    static bool AreCounted();
    static std::int64_t Count();
};

}  // namespace test
