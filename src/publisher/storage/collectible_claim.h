#pragma once

#include "publisher/storage/storage_records.h"

#include <optional>
#include <string>
#include <vector>

namespace publisher {

/// Applies a collectible's payload to the JSON of a storage model. Each entry's value is converted to the type of
/// the member its key names; when any value cannot be converted, or a sum overflows, nothing is applied and the
/// reason is returned. Entries whose member is missing, and unknown operations, are logged and skipped.
std::optional<std::string> ApplyCollectiblePayload(Json& model, const std::vector<std::optional<KV>>& payload);

}  // namespace publisher
