/*
 * Deflates one block of zeros again and again into a gzip string, so that the inflated size never
 * has to fit in memory.
 */
#include "support/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace test {

std::string GzipOfZeros(std::size_t inflatedBytes) {
    z_stream stream{};
    // Adding 16 to the 15 window bits makes zlib write a gzip header and trailer instead of its
    // own.
    constexpr int GzipWindow = 15 + 16;
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindow, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib cannot start");
    const std::vector<unsigned char> zeros(1024 * 1024, 0);
    std::vector<unsigned char> chunk(256 * 1024);
    std::string compressed;
    // A size of 2.5 MiB goes in as 1, 1 and 0.5 MiB. The last piece carries Z_FINISH, and a size
    // of zero still makes one empty pass that finishes the stream.
    for (std::size_t left = inflatedBytes;;) {
        const std::size_t taken = std::min(left, zeros.size());
        left -= taken;
        stream.next_in = const_cast<unsigned char*>(zeros.data());
        stream.avail_in = static_cast<uInt>(taken);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        // A full chunk may mean that more output is waiting, and Z_FINISH has to be repeated until
        // the stream end is written.
        do {
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            result = deflate(&stream, flush);
            compressed.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
        if (left == 0) break;
    }
    deflateEnd(&stream);
    return compressed;
}

}  // namespace test
