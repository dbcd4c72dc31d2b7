/*
 * Builds a 62-byte BMP in memory, writing its numbers little-endian whatever the host's byte
 * order.
 */
#pragma once

#include <cstdint>
#include <string>

namespace test {

/// A 2 × 1 picture in the plainest format there is.
inline std::string TinyBitmap() {
    std::string bmp = {'B', 'M'};
    const auto put = [&bmp](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(54 + 8, 4), put(0, 4), put(54, 4);
    put(40, 4), put(2, 4), put(1, 4), put(1, 2), put(24, 2), put(0, 4), put(8, 4), put(2835, 4), put(2835, 4),
        put(0, 4), put(0, 4);
    // Red, then green, each as blue-green-red; two bytes pad the row's 6 to 8. The explicit length
    // keeps the zeros.
    bmp += std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
    return bmp;
}

}  // namespace test
