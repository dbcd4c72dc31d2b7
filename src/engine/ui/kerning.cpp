/*
 * Finds the kerning of a glyph pair by reading a font's raw positioning table in place. The
 * constructor walks the feature and lookup lists once and keeps only the byte offsets of the pair
 * subtables. `Adjustment` then answers from a cache, or has `Look` go through those offsets while
 * `FromSubtable` decodes each candidate. `Reader` throws on a read past the end, which becomes an
 * empty list in the constructor and a zero in `Adjustment`.
 */
#include "engine/ui/kerning.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr std::uint16_t PairAdjustment = 2;
constexpr std::uint16_t Extension = 9;
constexpr std::uint16_t XAdvance = 0x0004;

/// Big-endian reads that throw past the end, so a damaged table cannot be read out of bounds.
struct Reader {
    std::span<const std::uint8_t> bytes;

    std::uint16_t U16(std::size_t at) const {
        if (at + 2 > bytes.size()) throw std::out_of_range("kerning table");
        return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
    }
    std::int16_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const { return std::uint32_t{U16(at)} << 16 | U16(at + 2); }
};

// A value record holds one 16-bit field for each bit set in its format, so format 0x0005 takes 4
// bytes.
std::size_t ValueSize(std::uint16_t format) {
    return 2 * static_cast<std::size_t>(std::popcount(format));
}

/// The x advance of a value record, or 0 when it has none.
int XAdvanceOf(const Reader& r, std::size_t at, std::uint16_t format) {
    if (!(format & XAdvance)) return 0;
    // Fields lie in bit order, those of the lower bits first: with format 0x0005 one field
    // precedes the advance, which is then read 2 bytes in.
    return r.S16(at + ValueSize(format & (XAdvance - 1)));
}

/// The glyph's index in a coverage table, or -1.
int CoverageIndex(const Reader& r, std::size_t at, std::uint32_t glyph) {
    const std::uint16_t format = r.U16(at), count = r.U16(at + 2);
    for (std::size_t i = 0; i < count; ++i) {
        if (format == 1 && r.U16(at + 4 + 2 * i) == glyph) return static_cast<int>(i);
        if (format == 2) {
            const std::size_t range = at + 4 + 6 * i;
            // A range holds its first glyph, its last, and the index of the first: for 10 to 20
            // starting at index 5, glyph 12 gives 7.
            if (glyph >= r.U16(range) && glyph <= r.U16(range + 2)) return r.U16(range + 4) + int(glyph - r.U16(range));
        }
    }
    return -1;
}

// The glyph's class, or 0 when the table does not list it. Format 1 is an array that begins at a
// start glyph; otherwise the table is read as ranges.
int ClassOf(const Reader& r, std::size_t at, std::uint32_t glyph) {
    const std::uint16_t format = r.U16(at);
    if (format == 1) {
        const std::uint16_t start = r.U16(at + 2), count = r.U16(at + 4);
        return glyph >= start && glyph < start + count ? r.U16(at + 6 + 2 * (glyph - start)) : 0;
    }
    for (std::size_t i = 0, count = r.U16(at + 2); i < count; ++i) {
        const std::size_t range = at + 4 + 6 * i;
        if (glyph >= r.U16(range) && glyph <= r.U16(range + 2)) return r.U16(range + 4);
    }
    return 0;
}

}  // namespace

PairKerning::PairKerning(std::vector<std::uint8_t> table) : _table(std::move(table)) {
    const Reader r{_table};
    try {
        const std::size_t features = r.U16(6), lookups = r.U16(8);
        std::vector<std::uint16_t> used;
        for (std::size_t i = 0, count = r.U16(features); i < count; ++i) {
            const std::size_t record = features + 2 + 6 * i;
            if (r.U32(record) != 0x6B65726E) continue;  // 'kern'
            const std::size_t feature = features + r.U16(record + 4);
            for (std::size_t k = 0, n = r.U16(feature + 2); k < n; ++k) used.push_back(r.U16(feature + 4 + 2 * k));
        }
        std::ranges::sort(used);
        for (const std::uint16_t index : used) {
            const std::size_t lookup = lookups + r.U16(lookups + 2 + 2 * std::size_t{index});
            const std::uint16_t type = r.U16(lookup);
            std::vector<std::size_t>& subtables = _lookups.emplace_back();
            for (std::size_t s = 0, n = r.U16(lookup + 4); s < n; ++s) {
                std::size_t subtable = lookup + r.U16(lookup + 6 + 2 * s);
                // An extension subtable only points on: the real type is at byte 2, and at byte 4
                // a 32-bit offset counted from the subtable itself. One that wraps another type
                // falls to the next branch and is skipped.
                if (type == Extension && r.U16(subtable + 2) == PairAdjustment)
                    subtable += r.U32(subtable + 4);
                else if (type != PairAdjustment)
                    continue;
                subtables.push_back(subtable);
            }
        }
    } catch (const std::out_of_range&) {
        // Lookups gathered before the failure go too, so a table kerns as a whole or not at all.
        _lookups.clear();
    }
}

int PairKerning::Adjustment(std::uint32_t leftGlyph, std::uint32_t rightGlyph) const {
    if (_lookups.empty()) return 0;
    // The left glyph fills the upper half, so a pair and its reverse have separate entries.
    const std::uint64_t key = std::uint64_t{leftGlyph} << 32 | rightGlyph;
    if (const auto found = _cache.find(key); found != _cache.end()) return found->second;
    int adjustment = 0;
    try {
        adjustment = Look(leftGlyph, rightGlyph);
    } catch (const std::out_of_range&) {
        adjustment = 0;  // a pair whose subtable runs past the table's end is not kerned
    }
    // Zeros and failed reads are stored as well, so such a pair is decoded only once.
    return _cache[key] = adjustment;
}

int PairKerning::Look(std::uint32_t left, std::uint32_t right) const {
    int total = 0;
    for (const std::vector<std::size_t>& subtables : _lookups)
        for (const std::size_t subtable : subtables)
            if (const auto adjustment = FromSubtable(subtable, left, right)) {
                total += *adjustment;
                // The first subtable that answers ends its lookup, even with 0.
                break;
            }
    return total;
}

std::optional<int> PairKerning::FromSubtable(std::size_t at, std::uint32_t left, std::uint32_t right) const {
    const Reader r{_table};
    const std::uint16_t format = r.U16(at), format1 = r.U16(at + 4), format2 = r.U16(at + 6);
    const std::size_t recordSize = ValueSize(format1) + ValueSize(format2);
    const int coverage = CoverageIndex(r, at + r.U16(at + 2), left);
    if (coverage < 0) return std::nullopt;
    if (format == 1) {
        const std::size_t set = at + r.U16(at + 10 + 2 * static_cast<std::size_t>(coverage));
        for (std::size_t i = 0, count = r.U16(set); i < count; ++i) {
            const std::size_t record = set + 2 + i * (2 + recordSize);
            if (r.U16(record) == right) return XAdvanceOf(r, record + 2, format1);
        }
        // The left glyph is covered but has no record for this right one, so a later subtable may
        // still answer.
        return std::nullopt;
    }
    if (format != 2) return std::nullopt;
    const int class1 = ClassOf(r, at + r.U16(at + 8), left);
    const int class2 = ClassOf(r, at + r.U16(at + 10), right);
    const std::size_t class1Count = r.U16(at + 12), class2Count = r.U16(at + 14);
    // Unlike a missing pair in format 1, this counts as an answer: 0 stops the search of the
    // lookup.
    if (std::cmp_greater_equal(class1, class1Count) || std::cmp_greater_equal(class2, class2Count)) return 0;
    // The records form a matrix with a row for each left class. For classes 2 and 3, with 5
    // columns and 2-byte records, it is record 13, 26 bytes past the 16-byte header.
    const std::size_t record = at + 16 + (static_cast<std::size_t>(class1) * class2Count + class2) * recordSize;
    return XAdvanceOf(r, record, format1);
}

}  // namespace engine
