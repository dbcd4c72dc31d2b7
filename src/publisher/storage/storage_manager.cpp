/*
 * Keeps the game's saved model in local settings, mirrors it to the backend and grants
 * collectibles into it. RequestStorage reads the local copy and asks the server for a newer one
 * and for collectibles; LoadStorage then fills the game's model and starts the periodic save. A
 * changed save raises the version, is written locally and may be uploaded. Collectibles wait in a
 * queue, and Claim applies one, remembers its id, saves and tells the server. The remembered ids
 * and the version number are what keep grants and copies consistent across starts.
 */
#include "publisher/storage/storage_manager.h"

#include "engine/core/immortal.h"
#include "engine/core/stored_settings.h"
#include "platform/settings.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/tundrel.h"
#include "publisher/net/generic_network_manager.h"
#include "publisher/popups/message_popups.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_ui_config.h"
#include "publisher/storage/collectible_claim.h"

#include <fmt/format.h>

namespace publisher {
namespace {

constexpr std::string_view ManagerTag = "TUNDREL-StorageManager";
constexpr std::string_view OpsTag = "TUNDREL-StorageOps";
constexpr std::string_view CollectibleTag = "TUNDREL-CollectibleOps";

// The core is used without a test, so callers make sure that it exists first. The body travels as
// text inside the envelope, which is serialised in turn.
std::string Envelope(const std::string& body) {
    TundrelCore& core = *TundrelCore::Instance();
    return ToJsonText(TundrelData{body, core.GetCurrentSession().start_time, false, false});
}

std::string LiveOpsUrl(std::string_view path) {
    return platform::Settings::Url(TundrelConstants::LiveOpsApiBase(), path);
}

// Limits the two downloads at the start; uploads and claims do not use it.
float TimeoutSeconds() {
    return static_cast<float>(
        RemoteConfig::GetInstance().GetInt("storage_timeout", TundrelStorageManager::DefaultTimeoutSeconds));
}

// Like Envelope, this needs a running core. It fills in only the shared fields with the current
// session's id; the caller sets the rest.
template <class T>
T Filled() {
    T body;
    body.FillBaseData(TundrelCore::Instance()->GetCurrentSession().GetSessionID());
    return body;
}

}  // namespace

TundrelStorageManager& TundrelStorageManager::GetInstance() {
    return Immortal<TundrelStorageManager>();
}

// With nothing stored this gives version 0 and empty text, which LoadStorage treats as no data and
// which loses to a server version of 1 or more.
void TundrelStorageManager::LoadLocal() {
    _loadedStorage.version = StoredSettings::GetInt(TundrelConstants::StorageVersionKey, 0);
    _loadedStorage.storageData = StoredSettings::GetString(TundrelConstants::StorageLocalKey, "");
}

void TundrelStorageManager::WriteLocal() const {
    StoredSettings::SetInt(TundrelConstants::StorageVersionKey, _loadedStorage.version);
    StoredSettings::SetString(TundrelConstants::StorageLocalKey, _loadedStorage.storageData);
    // Both values are set before the single flush, because the version is meaningful only together
    // with its text.
    StoredSettings::Flush();
}

void TundrelStorageManager::RequestStorage() {
    // Comes before the test of the remote switch, so a game without remote storage still gets its
    // local copy; the version read here also goes into the download request.
    LoadLocal();
    TundrelCore* core = TundrelCore::Instance();
    if (!core || !core->GetOpenResponse().internal_config.storage_remote_enabled) return;

    StorageDownloadRequest download = Filled<StorageDownloadRequest>();
    download.client_id = core->userId;
    download.version = _loadedStorage.version;
    _routines.push_back(GenericNetworkManager<StorageDownloadResponse>().PostWithResponse(
        core, TundrelConstants::ApiUrl(TundrelConstants::StorageDownloadPath), Envelope(ToJsonText(download)),
        [this](const GenericResponse<StorageDownloadResponse>& response) {
            // A reply without data leaves this record at its defaults, which then go through the
            // same version comparison.
            StorageDownloadResponse data;
            if (response.data)
                data = *response.data;
            else
                TundrelLog::LogError(OpsTag, "Response data is null");
            // Only a strictly higher server version replaces the local copy. With local 4 and
            // server 6 the server's data is taken and written; with local 6 and server 4 the local
            // data stays and the mismatch is only logged.
            if (_loadedStorage.version < data.version) {
                Params params = Params::New().CustomString(ToJsonText(data));
                Tundrel::CustomEvent("storage_restored", -1, "", 0, &params);
                _loadedStorage = {data.version, data.storage_data};
                WriteLocal();
            } else {
                TundrelLog::Log(OpsTag, _loadedStorage.version == data.version ? "Storage in sync."
                                                                               : "Storage is out of sync.");
            }
            // Set on failure too, so the flag means that the request has ended, not that it
            // brought data. The core is looked up again because the reply comes later.
            if (TundrelCore* done = TundrelCore::Instance()) done->isStorageRequestDone = true;
        },
        [](const std::string& error) {
            TundrelLog::Log(OpsTag, "Failed to download storage due to: " + error);
            if (TundrelCore* done = TundrelCore::Instance()) done->isStorageRequestDone = true;
        },
        TimeoutSeconds()));

    // Sent without waiting for the storage reply. The two may end in either order, and each sets
    // its own flag.
    const BaseData collectiblesBody = Filled<BaseData>();
    _routines.push_back(GenericNetworkManager<std::vector<std::optional<Collectible>>>().PostWithResponse(
        core, LiveOpsUrl(TundrelConstants::CollectiblesPath), Envelope(ToJsonText(collectiblesBody)),
        [this](const GenericResponse<std::vector<std::optional<Collectible>>>& response) {
            if (response.data)
                ReceiveCollectibles(*response.data);
            else
                TundrelLog::Log(CollectibleTag, "Failed to get collectibles due to: null");
            if (TundrelCore* done = TundrelCore::Instance()) done->isCollectiblesRequestDone = true;
        },
        [](const std::string& error) {
            TundrelLog::Log(CollectibleTag, "Failed to get collectibles due to: " + error);
            if (TundrelCore* done = TundrelCore::Instance()) done->isCollectiblesRequestDone = true;
        },
        TimeoutSeconds()));
}

void TundrelStorageManager::ReceiveCollectibles(const std::vector<std::optional<Collectible>>& collectibles) {
    // A collectible already granted and saved, whose claim did not get through, is claimed again, not granted again.
    const std::set<int> claimed = ClaimedIds();
    for (const std::optional<Collectible>& collectible : collectibles) {
        // The list may hold null entries, which carry nothing to grant.
        if (!collectible) continue;
        // With 7 remembered as claimed and a reply that lists 7 and 9, only the claim of 7 is sent
        // again, and 9 joins the queue.
        if (claimed.contains(collectible->id))
            SendClaim(collectible->id);
        else
            collectiblesQueue.push_back(*collectible);
    }
}

void TundrelStorageManager::LoadStorage(std::unique_ptr<ITundrelStorage> model, bool autoClaim) {
    TundrelCore* core = TundrelCore::Instance();
    if (!core) return TundrelLog::LogError(ManagerTag, "The SDK is not started");
    // The model is filled once per core; a second call is refused before it can replace the model
    // in use, and the model passed to it is dropped.
    if (core->isStorageLoaded) return TundrelLog::LogError(ManagerTag, "Storage is already loaded!");
    const float interval =
        RemoteConfig::GetInstance().GetFloat("storage_save_interval_seconds", DefaultSaveIntervalSeconds);
    _modelReference = std::move(model);
    // Both a text and a positive version are needed; otherwise the model keeps the values it was
    // created with.
    if (!_loadedStorage.storageData.empty() && _loadedStorage.version > 0) {
        try {
            _modelReference->ReadStorage(ParseJson(_loadedStorage.storageData));
        } catch (const std::exception&) {
            TundrelLog::LogError(ManagerTag, "Storage json can't be parsed!");
        }
    } else {
        TundrelLog::Log(ManagerTag, "No valid storage data available to initialize the model.");
    }
    core->isStorageLoaded = true;
    _autoClaimEnabled = autoClaim;
    // Comes after the model and the auto-claim choice are set, because showing a popup tests the
    // choice and the claim that follows needs the model.
    ShowNextCollectiblePopUp();
    // The lower bound keeps a remote value of 0 or less from turning the loop into one that saves
    // without a pause.
    _routines.push_back(PeriodicSave(core, std::max(interval, 0.1f)));
}

// The wait comes first, so the first periodic save happens one interval after loading. The loop
// has no exit of its own and is given the core as its lifetime.
Task<> TundrelStorageManager::PeriodicSave(Lifetime, float interval) {
    while (true) {
        co_await Seconds(interval);
        SaveStorage();
    }
}

void TundrelStorageManager::SaveStorage() {
    if (!_modelReference) return TundrelLog::LogError(ManagerTag, "Storage not loaded yet!");
    const std::string text = DumpJson(_modelReference->WriteStorage());
    // The serialised texts are compared, so an unchanged model neither raises the version nor
    // causes a write or an upload.
    if (text == _loadedStorage.storageData) return TundrelLog::Log(ManagerTag, "No changes to save!");
    // Each changed save raises the version by one, from 4 to 5 for instance, which is how a later
    // download tells the newer copy. The local write comes before the upload, so the save does not
    // depend on the network.
    _loadedStorage = {_loadedStorage.version + 1, text};
    WriteLocal();
    const TundrelCore* core = TundrelCore::Instance();
    if (core && core->GetOpenResponse().internal_config.storage_remote_enabled) ScheduleUpload(_loadedStorage);
}

// One upload runs at a time and only the newest snapshot waits. If versions 6 and 7 are saved
// while 5 is being sent, 7 replaces 6 in the waiting slot and is sent next; 6 is skipped, which
// loses nothing because a snapshot holds the full text.
void TundrelStorageManager::ScheduleUpload(Storage snapshot) {
    if (!_isStorageUploadInFlight) {
        TundrelCore* core = TundrelCore::Instance();
        if (core) _routines.push_back(Upload(core, std::move(snapshot)));
        return;
    }
    if (!_pendingUploadSnapshot || _pendingUploadSnapshot->version < snapshot.version)
        _pendingUploadSnapshot = std::move(snapshot);
}

Task<> TundrelStorageManager::Upload(Lifetime owner, Storage snapshot) {
    // Set before the request is awaited, so a save made in the meantime goes to the waiting slot
    // instead of starting a second upload.
    _isStorageUploadInFlight = true;
    StorageUploadRequest body = Filled<StorageUploadRequest>();
    body.version = snapshot.version;
    body.storage_data = snapshot.storageData;
    co_await GenericNetworkManager<StorageSyncResponse>().PostWithResponse(
        owner, TundrelConstants::ApiUrl(TundrelConstants::StorageSyncPath), Envelope(ToJsonText(body)),
        [](const GenericResponse<StorageSyncResponse>& response) {
            TundrelLog::Log("StorageOps", "Storage uploaded: " + (response.data ? response.data->version : ""));
        },
        [](const std::string& error) { TundrelLog::LogError("StorageOps", "Storage upload failed: " + error); },
        std::nullopt, true);
    // Reached after success and failure alike, since both callbacks only log. A failed snapshot is
    // not sent again by itself; the next changed save carries the full text. The flag must fall
    // before ScheduleUpload is called below, or the pending snapshot would only return to the
    // slot.
    _isStorageUploadInFlight = false;
    std::optional<Storage> pending = std::exchange(_pendingUploadSnapshot, std::nullopt);
    if (pending && pending->version > snapshot.version) ScheduleUpload(std::move(*pending));
}

// Builds a separate list and leaves the queue as it is. When a payload names the same key twice,
// the later value stands, and an entry without a key appears under empty text.
std::vector<CollectibleInfo> TundrelStorageManager::GetPendingCollectibles() const {
    std::vector<CollectibleInfo> pending;
    for (const Collectible& collectible : collectiblesQueue) {
        CollectibleInfo info{collectible.id, collectible.message, collectible.button_name, {}};
        for (const std::optional<KV>& entry : collectible.payload)
            if (entry) info.Payload[entry->key.value_or("")] = entry->value;
        pending.push_back(std::move(info));
    }
    return pending;
}

void TundrelStorageManager::ShowNextCollectiblePopUp() {
    if (collectiblesQueue.empty()) return TundrelLog::Log(ManagerTag, "No more collectibles to show.");
    if (!_autoClaimEnabled)
        return TundrelLog::Log(ManagerTag, "AutoClaim disabled. Collectibles queued for manual claim.");
    // The collectible is only looked at here and stays at the front until the player's answer
    // removes it, so the one shown is the one that gets claimed.
    const Collectible& next = collectiblesQueue.front();
    if (PopupUIConfig::UseNewPopupSystem(PopupType::Collectibles)) {
        if (auto* popup = TundrelPopupManager::Instance().ShowPopup<CollectiblesPopup>(popup_paths::Collectibles)) {
            popup->Initialize(next.message, next.button_name);
            return;
        }
        TundrelLog::LogError(ManagerTag, "Failed to show CollectiblesPopup; falling back to native.");
    }
    TundrelAndroid::ShowCollectibleDialog(next.message, next.button_name);
}

void TundrelStorageManager::ReceiveCollectibleResponse() {
    if (collectiblesQueue.empty())
        return TundrelLog::LogError(ManagerTag, "No collectible in queue but ReceiveCollectibleResponse was called.");
    // Copied, not referenced, because pop_front destroys the element.
    const Collectible collectible = collectiblesQueue.front();
    collectiblesQueue.pop_front();
    Claim(collectible);
}

// The way to claim when auto-claim is off: the game takes the front of the queue itself, without a
// popup.
void TundrelStorageManager::ClaimNextCollectible() {
    if (collectiblesQueue.empty()) return TundrelLog::Log(ManagerTag, "No collectibles available to claim.");
    const Collectible collectible = collectiblesQueue.front();
    collectiblesQueue.pop_front();
    Claim(collectible);
}

// Each way out moves on to the next collectible, so one that cannot be granted does not hold up
// those behind it.
void TundrelStorageManager::Claim(const Collectible& collectible) {
    if (!_modelReference) {
        TundrelLog::LogError(ManagerTag, "Storage not loaded yet!");
        return ShowNextCollectiblePopUp();
    }
    // Taken from the live model, not from the last saved text, so progress since the last save is
    // kept and the payload adds to current values.
    Json model = _modelReference->WriteStorage();
    if (const auto error = ApplyCollectiblePayload(model, collectible.payload)) {
        // Nothing of it was applied and the server still holds it: it comes again at the next start.
        TundrelLog::LogError(ManagerTag, fmt::format("Collectible {} cannot be applied: {}", collectible.id, *error));
        return ShowNextCollectiblePopUp();
    }
    try {
        // The model may still refuse the changed JSON. Nothing has been remembered or sent at this
        // point, so the collectible stays unclaimed.
        _modelReference->ReadStorage(model);
    } catch (const std::exception& error) {
        TundrelLog::LogError(ManagerTag,
                             fmt::format("Collectible {} does not fit the model: {}", collectible.id, error.what()));
        return ShowNextCollectiblePopUp();
    }
    // The grant is kept before the server hears of it, so that neither a crash nor a lost claim undoes or repeats it.
    std::set<int> claimed = ClaimedIds();
    claimed.insert(collectible.id);
    StoreClaimedIds(claimed);
    SaveStorage();
    SendClaim(collectible.id);
    ShowNextCollectiblePopUp();
}

// Used both for a fresh grant and for one remembered from an earlier start. It changes no game
// data, so sending it again cannot grant twice.
void TundrelStorageManager::SendClaim(int id) {
    TundrelCore* core = TundrelCore::Instance();
    if (!core) return;
    const BaseData body = Filled<BaseData>();
    _routines.push_back(GenericNetworkManager<Json>().PostWithResponse(
        core, LiveOpsUrl(TundrelConstants::CollectibleClaimPath(std::to_string(id))), Envelope(ToJsonText(body)),
        [id](const GenericResponse<Json>&) {
            TundrelLog::Log(CollectibleTag, fmt::format("Collectible {} claimed", id));
            // The set is read afresh when the reply comes, because other claims may have changed
            // it meanwhile. The id is forgotten only now that the server has answered.
            std::set<int> claimed = ClaimedIds();
            claimed.erase(id);
            StoreClaimedIds(claimed);
        },
        [id](const std::string& error) {
            // The id stays remembered after a failure, which is what makes ReceiveCollectibles
            // send the claim again when the server lists the collectible once more.
            TundrelLog::LogError(CollectibleTag, fmt::format("Claim of collectible {} failed: {}", id, error));
        }));
    // Drops finished tasks of all kinds, uploads and downloads included, so the list does not grow
    // with each claim; the periodic save is not done and stays.
    std::erase_if(_routines, [](const Task<>& routine) { return routine.IsDone(); });
}

// Absent text counts as an empty list, entries that are not integers are skipped, and text that
// does not parse is logged and gives an empty set.
std::set<int> TundrelStorageManager::ClaimedIds() {
    std::set<int> ids;
    try {
        const Json stored = ParseJson(StoredSettings::GetString(ClaimedKey, "[]"));
        if (stored.is_array())
            for (const Json& id : stored)
                if (id.is_number_integer()) ids.insert(id.get<int>());
    } catch (const std::exception&) {
        TundrelLog::LogError(ManagerTag, "The claimed collectibles cannot be read");
    }
    return ids;
}

// Replaces the whole stored list, so callers read the set, change it and pass all of it back. The
// ids 7 and 3 are stored as [3,7], since a set is ordered and free of duplicates.
void TundrelStorageManager::StoreClaimedIds(const std::set<int>& ids) {
    StoredSettings::SetString(ClaimedKey, DumpJson(Json(ids)));
    StoredSettings::Flush();
}

}  // namespace publisher
