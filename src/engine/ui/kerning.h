#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

/// The pair adjustments of a font's glyph positioning table, for the kerning feature: a font of ours has no older
/// kerning table, and FreeType reads only that one.
class PairKerning {
public:
    PairKerning() = default;
    /// A table that cannot be read gives no kerning.
    explicit PairKerning(std::vector<std::uint8_t> table);

    /// Font units to add to the left glyph's advance.
    int Adjustment(std::uint32_t leftGlyph, std::uint32_t rightGlyph) const;

private:
    int Look(std::uint32_t left, std::uint32_t right) const;
    /// Nothing when the subtable does not apply to the pair, so that the next one is tried.
    std::optional<int> FromSubtable(std::size_t at, std::uint32_t left, std::uint32_t right) const;

    std::vector<std::uint8_t> _table;
    /// Offsets of the pair subtables of each lookup, in lookup order. Each lookup adds its own adjustment.
    std::vector<std::vector<std::size_t>> _lookups;
    mutable std::unordered_map<std::uint64_t, int> _cache;
};

}  // namespace engine
