// Rich text markup, which reaches labels from remote texts and chat.
#include "engine/ui/rich_text.h"
#include "fuzz_target.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup = fuzz::AsText(data, size);
    std::string joined;
    for (const engine::TextRun& run : engine::ParseRichText(markup)) joined += run.text;
    // The runs hold the text, and no more of it than the markup had.
    if (joined != engine::StripRichText(markup) || joined.size() > markup.size()) std::abort();
    return 0;
}
