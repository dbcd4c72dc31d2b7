#pragma once

#include "engine/engine.h"
#include "publisher/storage/storage_model.h"
#include "publisher/storage/storage_records.h"

#include <deque>
#include <memory>
#include <optional>
#include <set>

namespace publisher {

using namespace engine;

/// The game's save in the cloud, and the collectibles that the server grants to it. One per process, created on
/// first use; its requests run on the SDK core. The local copy lives in the stored settings.
class TundrelStorageManager {
public:
    static constexpr std::string_view ClaimedKey = "TUNDREL_CLAIMED_COLLECTIBLES";
    static constexpr int DefaultTimeoutSeconds = 10;
    static constexpr float DefaultSaveIntervalSeconds = 30.0f;

    static TundrelStorageManager& GetInstance();

    /// At start-up: loads the local copy and, with cloud storage on, fetches the server's copy and the collectibles.
    void RequestStorage();
    void LoadStorage(std::unique_ptr<ITundrelStorage> model, bool autoClaim);
    void SaveStorage();

    std::size_t GetPendingCollectiblesCount() const { return collectiblesQueue.size(); }
    bool HasPendingCollectibles() const { return !collectiblesQueue.empty(); }
    std::vector<CollectibleInfo> GetPendingCollectibles() const;
    void ClaimNextCollectible();
    /// The answer of the collectible popup or dialog.
    void ReceiveCollectibleResponse();
    void ShowNextCollectiblePopUp();

    const Storage& LoadedStorage() const { return _loadedStorage; }
    bool IsUploadInFlight() const { return _isStorageUploadInFlight; }

    std::deque<Collectible> collectiblesQueue;

private:
    void LoadLocal();
    void WriteLocal() const;
    void ScheduleUpload(Storage snapshot);
    Task<> Upload(Lifetime, Storage snapshot);
    Task<> PeriodicSave(Lifetime, float interval);
    void Claim(const Collectible& collectible);
    void SendClaim(int id);
    void ReceiveCollectibles(const std::vector<std::optional<Collectible>>& collectibles);
    /// Ids granted to the model and saved, whose claim the server has not confirmed yet.
    static std::set<int> ClaimedIds();
    static void StoreClaimedIds(const std::set<int>& ids);

    std::unique_ptr<ITundrelStorage> _modelReference;
    Storage _loadedStorage;
    bool _autoClaimEnabled = false;
    bool _isStorageUploadInFlight = false;
    std::optional<Storage> _pendingUploadSnapshot;
    std::vector<Task<>> _routines;
};

}  // namespace publisher
