/*
 * Turns cosmetic flags, costs and reward orders into slash-ended text entries and back. The
 * encoders build their text through Entry, and the decoders walk it through ForEachEntry, which
 * drops short entries before a field is read. For each name the first usable entry wins, and
 * results keep the order of the text, on which the manager's store order rests. No state is kept
 * between calls.
 */
#include "metagame/cosmetics/cosmetic_encoder.h"

#include "engine/core/strings.h"
#include "framework/helpers/debug_log.h"

#include <fmt/format.h>
#include <optional>

namespace metagame {
namespace {

constexpr std::size_t SavedFieldCount = 4;
constexpr std::size_t RemoteFieldCount = 8;
constexpr std::size_t EndGameFieldCount = 3;
constexpr engine::Color DuplicateColor{1, 0, 0, 1};

/// Calls `read` with the fields of every entry that has at least `fieldCount` of them.
template <class Read>
void ForEachEntry(std::string_view text, std::size_t fieldCount, Read read) {
    // Whatever piece the split leaves after the final slash has at most one field, so the count
    // check below drops it. Fields beyond fieldCount are ignored rather than refused.
    for (const std::string& entry : engine::Split(text, CosmeticEncoder::VariationSeperator)) {
        const std::vector<std::string> fields = engine::Split(entry, CosmeticEncoder::ValueSeperator);
        if (fields.size() >= fieldCount) read(fields);
    }
}

// Appends the value unless the name is already there. A repeated name changes nothing and is
// reported only while debug output is enabled.
template <class T>
void AddFirst(NamedValues<T>& values, const std::string& name, T value) {
    if (FindNamed(values, name)) {
        if (framework::DebugTool::CheckEnableDebug())
            framework::DebugTool::Debug(fmt::format("We have this key {}", name), DuplicateColor);
        return;
    }
    values.emplace_back(name, std::move(value));
}

// Joins the fields with commas and closes the entry with a slash, so entries can be concatenated
// without further separators: "hat", "1", "0", "1" gives "hat,1,0,1/".
std::string Entry(std::initializer_list<std::string_view> fields) {
    std::string entry;
    for (const std::string_view field : fields) {
        if (!entry.empty()) entry += CosmeticEncoder::ValueSeperator;
        entry += field;
    }
    entry += CosmeticEncoder::VariationSeperator;
    return entry;
}

}  // namespace

std::string CosmeticEncoder::GetVariationKey(std::string_view name, const CosmeticFlags& flags) {
    return Entry({name, BoolToString(flags.purchased), BoolToString(flags.showed), BoolToString(flags.unlocked)});
}

NamedValues<CosmeticFlags> CosmeticEncoder::GetCosmeticFlags(std::string_view text) {
    NamedValues<CosmeticFlags> found;
    ForEachEntry(text, SavedFieldCount, [&](const std::vector<std::string>& fields) {
        AddFirst(found, fields[0],
                 CosmeticFlags{.purchased = StringToBool(fields[1]),
                               .showed = StringToBool(fields[2]),
                               .unlocked = StringToBool(fields[3])});
    });
    return found;
}

// The field order here must match the indices read by GetRemoteCosmeticFlags and
// GetRemoteCosmeticCost. An item that is allowed, available and priced at 250 gives
// "hat,1,0,1,0,0,1,250/".
std::string CosmeticEncoder::GetRemoteVariationKey(std::string_view name, const CosmeticFlags& flags, int cost) {
    const std::string costText = std::to_string(cost);
    return Entry({name, BoolToString(flags.allowed), BoolToString(flags.eventBased), BoolToString(flags.available),
                  BoolToString(flags.free), BoolToString(flags.rewarded), BoolToString(flags.priced), costText});
}

NamedValues<CosmeticFlags> CosmeticEncoder::GetRemoteCosmeticFlags(std::string_view text) {
    NamedValues<CosmeticFlags> found;
    ForEachEntry(text, RemoteFieldCount, [&](const std::vector<std::string>& fields) {
        // The cost is checked though it is not returned, so that flags and cost come from the same
        // entry. If the first of two "hat" entries has "x" as its cost and the second has 50, both
        // decoders take the second.
        if (!engine::ParseInt(fields[7])) return;
        AddFirst(found, fields[0],
                 CosmeticFlags{.allowed = StringToBool(fields[1]),
                               .eventBased = StringToBool(fields[2]),
                               .available = StringToBool(fields[3]),
                               .free = StringToBool(fields[4]),
                               .rewarded = StringToBool(fields[5]),
                               .priced = StringToBool(fields[6])});
    });
    return found;
}

NamedValues<int> CosmeticEncoder::GetRemoteCosmeticCost(std::string_view text) {
    NamedValues<int> found;
    ForEachEntry(text, RemoteFieldCount, [&](const std::vector<std::string>& fields) {
        if (const std::optional<int> cost = engine::ParseInt(fields[7])) AddFirst(found, fields[0], *cost);
    });
    return found;
}

std::string CosmeticEncoder::GetVariationEndGameRewardKey(std::string_view name, bool enabled, int order) {
    const std::string orderText = std::to_string(order);
    return Entry({name, BoolToString(enabled), orderText});
}

std::pair<NamedValues<bool>, NamedValues<int>> CosmeticEncoder::TryGetVariationOrder(std::string_view text) {
    std::pair<NamedValues<bool>, NamedValues<int>> found;
    ForEachEntry(text, EndGameFieldCount, [&](const std::vector<std::string>& fields) {
        const std::optional<int> order = engine::ParseInt(fields[2]);
        // Both lists grow together below, so looking in the first is enough, and a name found in
        // one is also in the other. BuildKind in the manager dereferences the order on the
        // strength of this.
        if (!order || FindNamed(found.first, fields[0])) return;
        found.first.emplace_back(fields[0], StringToBool(fields[1]));
        found.second.emplace_back(fields[0], *order);
    });
    return found;
}

}  // namespace metagame
