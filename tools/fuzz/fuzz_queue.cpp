// The SDK's queue file, which outlives the process.
#include "fuzz_target.h"
#include "publisher/queue/request_queue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto queue = fuzz::ReadRecord<publisher::QueueData>(fuzz::AsText(data, size));
    // Each rebuilt request is asked whether it is due, a little after the file was written.
    constexpr std::int64_t Now = 1'767'000'000'000;
    if (queue)
        for (const publisher::TundrelRequest& request : queue->queue) (void)publisher::RetryPolicy::IsDue(request, Now);
    return 0;
}
