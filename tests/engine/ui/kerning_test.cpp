#include "engine/ui/kerning.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using engine::PairKerning;

/// A positioning table with one kerning lookup: glyph 3 before glyph 5 moves 50 units closer.
std::vector<std::uint8_t> OnePair() {
    return {
        0x00, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x0C, 0x00, 0x1A,  // header: script, feature and lookup lists
        0x00, 0x00,                                                  // no scripts
        0x00, 0x01, 'k',  'e',  'r',  'n',  0x00, 0x08,              // one feature, "kern"
        0x00, 0x00, 0x00, 0x01, 0x00, 0x00,                          // it uses lookup 0
        0x00, 0x01, 0x00, 0x04,                                      // one lookup
        0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x08,              // pair adjustment, one subtable
        0x00, 0x01, 0x00, 0x12, 0x00, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x0C,  // by glyph, x advance only
        0x00, 0x01, 0x00, 0x05, 0xFF, 0xCE,                                      // glyph 5: -50
        0x00, 0x01, 0x00, 0x01, 0x00, 0x03,                                      // coverage: glyph 3
    };
}

TEST(KerningTest, ReadsPairAdjustmentsOfTheKerningFeature) {
    const PairKerning kerning(OnePair());
    EXPECT_EQ(kerning.Adjustment(3, 5), -50);
    EXPECT_EQ(kerning.Adjustment(3, 6), 0);
    EXPECT_EQ(kerning.Adjustment(5, 3), 0);
    EXPECT_EQ(PairKerning().Adjustment(3, 5), 0);
}

TEST(KerningTest, ACutOrDamagedTableGivesNoKerningAndReadsNothingOutsideIt) {
    const std::vector<std::uint8_t> whole = OnePair();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const PairKerning kerning(std::vector(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_EQ(kerning.Adjustment(3, 5), 0) << length;
    }
    std::vector<std::uint8_t> wild = whole;
    wild[40] = wild[41] = 0xFF;  // the coverage offset points far past the end
    EXPECT_EQ(PairKerning(wild).Adjustment(3, 5), 0);
}

}  // namespace
}  // namespace test
