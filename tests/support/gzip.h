#pragma once

#include <cstddef>
#include <string>

namespace test {

/// A gzip body that inflates to that many zero bytes: a megabyte of it gives a gigabyte.
std::string GzipOfZeros(std::size_t inflatedBytes);

}  // namespace test
