/*
 * Turns hex text into colours and samples gradients. Parse rejects malformed text with nullopt,
 * while Evaluate gives a colour for empty keys and for times outside them.
 */
#include "engine/core/color.h"

#include "engine/core/math.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit spans 0 to 15 and two span 0 to 255, so "F" and "FF" both give 1. Without
        // alpha digits the fourth channel keeps its 1.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return White;
    // The first key strictly later than the time, so the divisor below is never zero, even where
    // two keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.color;
    return Lerp(previous.color, next->color, (time - previous.time) / (next->time - previous.time));
}

}  // namespace engine
