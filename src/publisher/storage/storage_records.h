#pragma once

#include "engine/core/json.h"
#include "publisher/requests/base_data.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace publisher {

using engine::Json;
using engine::JsonFields;

/// The local copy of the cloud save: its version and the model's JSON text.
struct Storage {
    int version = 0;
    std::string storageData;
};

struct StorageDownloadRequest : BaseData {
    std::string client_id;
    int version = 0;

    void Fields(JsonFields& field) {
        BaseData::Fields(field);
        field("client_id", client_id)("version", version);
    }
};

struct StorageDownloadResponse {
    int version = 0;
    std::string storage_data;

    void Fields(JsonFields& field) { field("version", version)("storage_data", storage_data); }
};

struct StorageUploadRequest : BaseData {
    int version = 0;
    std::string storage_data;

    void Fields(JsonFields& field) {
        BaseData::Fields(field);
        field("version", version)("storage_data", storage_data);
    }
};

struct StorageSyncResponse {
    std::string version;

    void Fields(JsonFields& field) { field("version", version); }
};

/// A server-granted change to the storage model, shown to the player before it is applied.
struct Collectible {
    int id = 0;
    std::string message;
    std::vector<std::optional<KV>> payload;  ///< Changes of member paths joined by "/"; a null entry is skipped.
    std::string button_name;

    void Fields(JsonFields& field) {
        field("id", id)("message", message)("payload", payload)("button_name", button_name);
    }
};

/// A queued collectible as the game sees it; for a repeated key the last entry wins.
struct CollectibleInfo {
    int Id = 0;
    std::string Message;
    std::string ButtonName;
    std::map<std::string, Json> Payload;
};

}  // namespace publisher
