#pragma once

#include "engine/core/json.h"

#include <string>

namespace publisher {

/// What the SDK keeps in the cloud for the game: a model that it can write as JSON and fill from JSON, its members
/// addressed by their serialised names.
class ITundrelStorage {
public:
    virtual ~ITundrelStorage() = default;
    virtual engine::Json WriteStorage() const = 0;
    /// Fills the model from the JSON, replacing its collections and nested objects. Throws on a mismatch.
    virtual void ReadStorage(const engine::Json& json) = 0;
};

/// A storage model over a record of the game's, which it keeps by reference.
template <engine::Record T>
class RecordStorage final : public ITundrelStorage {
public:
    explicit RecordStorage(T& record) : _record(record) {}

    engine::Json WriteStorage() const override { return engine::ToJson(_record); }
    void ReadStorage(const engine::Json& json) override { _record = engine::FromJson<T>(json); }

private:
    T& _record;
};

}  // namespace publisher
