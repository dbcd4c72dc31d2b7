#pragma once

#include <cstdint>

namespace test {

/// Counts what the process allocates with `new`, from any thread.
class Allocations {
public:
    static std::int64_t Count();
};

}  // namespace test
