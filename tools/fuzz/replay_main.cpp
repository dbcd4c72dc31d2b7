// Runs a fuzz target over files and folders of inputs, then over a fixed number of mutations of each, from a fixed
// seed: the same slice on every run. Usage: fuzz_NAME_replay [--mutations N] PATH...
#include "fuzz_target.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Run(const Bytes& input) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

/// One small edit: a flipped bit, a byte set to a telling value, a cut, a repeat or a lost span.
Bytes Mutate(Bytes input, std::mt19937& random) {
    static constexpr std::uint8_t Telling[] = {0,   '"', '{', '}',  '[', ']', '<',  '>',  '(',
                                               ')', ',', '/', '\\', '-', '9', 0x7f, 0x80, 0xff};
    // A random index below count, or 0 when count is 0, where count - 1 would wrap round to a huge
    // bound.
    const auto pick = [&](std::size_t count) {
        return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    // For an empty input this is 0, which is no valid index, hence the checks in the first two
    // cases.
    const std::size_t at = pick(input.size());
    switch (pick(5)) {
    case 0:
        if (!input.empty()) input[at] = static_cast<std::uint8_t>(input[at] ^ (1u << pick(8)));
        break;
    case 1:
        if (!input.empty()) input[at] = Telling[pick(std::size(Telling))];
        break;
    // Keeps the bytes before the chosen one, so a cut loses at least one byte of a non-empty
    // input.
    case 2: input.resize(at); break;
    case 3: {
        // Copied out first, since insert may not take a range from the vector it changes. With 10
        // bytes, at 8 and a pick of 5, the end is held to 10 and two bytes repeat.
        const Bytes span(input.begin() + static_cast<std::ptrdiff_t>(at),
                         input.begin() + static_cast<std::ptrdiff_t>(std::min(input.size(), at + 1 + pick(16))));
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), span.begin(), span.end());
        break;
    }
    default:
        input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                    input.begin() + static_cast<std::ptrdiff_t>(std::min(input.size(), at + 1 + pick(8))));
    }
    return input;
}

// A file that can't be opened reads as empty.
Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    int mutations = 0;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--mutations" && i + 1 < argc) {
            mutations = std::stoi(argv[++i]);
        } else if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.emplace_back(argument);
        }
    }
    // Folder order is unspecified, and all files draw from one generator, so the order decides
    // which mutations each file gets.
    std::ranges::sort(files);
    if (files.empty()) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }
    std::mt19937 random(12);
    for (const auto& path : files) {
        Bytes input = ReadAll(path);
        Run(input);
        for (int i = 0; i < mutations; ++i) {
            input = Mutate(std::move(input), random);
            Run(input);
            // Edits pile up for 16 rounds, then start afresh from the file: of 20 mutations, the
            // last 4 build on the original bytes again.
            if (i % 16 == 15) input = ReadAll(path);
        }
    }
    std::printf("%zu inputs, %d mutations each\n", files.size(), mutations);
    return 0;
}
