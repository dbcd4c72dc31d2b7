#pragma once

#include "engine/core/json.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace framework {

/// A map that tuning files store as two parallel lists, "keys" and "values".
template <class K, class V>
class SerializedDictionary : public std::map<K, V> {
public:
    /// Fills the lists from the map, in the map's order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Rebuilds the map from the lists. Throws when they differ in length or a key repeats.
    void OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size())
            throw std::runtime_error(
                fmt::format("there are {} keys and {} values after deserialization. Make sure that "
                            "both key and value types are serializable.",
                            keys.size(), values.size()));
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (!this->emplace(keys[i], values[i]).second)
                throw std::runtime_error("An item with the same key has already been added.");
    }

    void Fields(engine::JsonFields& field) {
        if (!field.IsReading()) OnBeforeSerialize();
        field("keys", keys)("values", values);
        if (field.IsReading()) OnAfterDeserialize();
    }

    std::vector<K> keys;
    std::vector<V> values;
};

}  // namespace framework
