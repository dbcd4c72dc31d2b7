#pragma once

#include <cstdint>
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
    int FromSubtable(std::size_t at, std::uint32_t left, std::uint32_t right) const;

    std::vector<std::uint8_t> _table;
    std::vector<std::size_t> _subtables;  ///< Offsets of the pair subtables, in lookup order.
    mutable std::unordered_map<std::uint64_t, int> _cache;
};

}  // namespace engine
