/*
 * Fetches live-ops offers and their images and tells the game when they can be used.
 * `RetrieveOfferAssetUrls` asks for the asset list, `ReceiveAssets` downloads what the folder
 * lacks and removes what is no longer listed, and `AwaitDownloads` then signals readiness to the
 * listener. Separately, `IsOfferEligibleToShow` checks that the feature is on and requests an
 * offer; `ReceiveOffer` passes the answer to the caller and keeps it if it is to be shown.
 * `OfferAssetManager` holds the state both paths share: the current offer, its template fields,
 * the image addresses and the purchase options.
 */
#include "publisher/liveops/live_ops_manager.h"

#include "engine/core/immortal.h"
#include "platform/settings.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/net/generic_network_manager.h"
#include "publisher/net/texture_download.h"

#include <filesystem>
#include <set>
#include <stdexcept>

namespace publisher {
namespace {

// Holds listener and flag together so that either may arrive first. The listener is a plain
// pointer that is not owned here: whoever sets it has to keep it alive, or set null before
// destroying it.
struct Readiness {
    IOfferListener* listener = nullptr;
    bool isReady = false;
};

Readiness& TheReadiness() {
    return Immortal<Readiness>();
}

// Wraps the event in a type of its own, because `Immortal` is asked for by type alone and a bare
// `Event<>` would be shared with other code asking for the same type.
struct OfferUIFetched {
    Event<> event;
};

}  // namespace

OfferAssetManager& OfferAssetManager::GetInstance() {
    return Immortal<OfferAssetManager>();
}

void OfferAssetManager::KeepOffer(const Offer& offer, const OfferMetaData& metaData) {
    currentOfferResponse = offer;
    offerUIData = offer.template_;
    // Fields are stored under the offer's name and their own key: field "title" of offer "starter"
    // becomes "starter_title". A field without a key is skipped, one without a value is stored as
    // empty text, and a repeated key keeps its last value. Entries of earlier offers stay in the
    // cache, kept apart by the name in front.
    for (const Pair& field : offer.template_fields)
        if (field.key) templateFieldsCache[offer.offer_name + "_" + *field.key] = field.value.value_or("");
    currentOffer = OfferData{offer.show,    offer.pop_up_type, offer.offer_name,
                             offer.segment, offer.template_,   offer.template_fields};
    offerMetaData = metaData;
}

// Looks only among the current offer's names. No result means no offer is kept or no such field
// was stored; a field that came without a value gives empty text instead.
std::optional<std::string> OfferAssetManager::TemplateField(const std::string& name) const {
    if (!currentOfferResponse) return std::nullopt;
    const auto field = templateFieldsCache.find(currentOfferResponse->offer_name + "_" + name);
    if (field == templateFieldsCache.end()) return std::nullopt;
    return field->second;
}

Event<>& TundrelCore::onOfferUIFetched() {
    return Immortal<OfferUIFetched>().event;
}

void TundrelCore::TriggerOnOfferUIFetched() {
    onOfferUIFetched().Raise();
}

void TundrelLiveOpsManager::SetOfferListener(IOfferListener* listener) {
    TheReadiness().listener = listener;
    // Covers the case where readiness came before the listener. Setting a listener again while
    // ready notifies it again; null just detaches the old one.
    if (listener && TheReadiness().isReady) listener->OnLiveOpsReady();
}

// The flag is stored even without a listener, so that `SetOfferListener` can catch up later.
// Passing false withdraws readiness quietly: the listener gets no call.
void TundrelLiveOpsManager::TriggerLiveOpsReady(bool isReady) {
    TheReadiness().isReady = isReady;
    if (isReady && TheReadiness().listener) TheReadiness().listener->OnLiveOpsReady();
}

IOfferListener* TundrelLiveOpsManager::OfferListener() {
    return TheReadiness().listener;
}

// The checks that fail with a log line return without running the callback; only a request that
// reaches the adapter can answer through it. A missing callback throws, but only once the core is
// known to exist.
void TundrelLiveOpsManager::IsOfferEligibleToShow(const OfferMetaData& offerMetaData,
                                                  std::function<void(const std::optional<OfferData>&)> callback) {
    TundrelCore* core = TundrelCore::Instance();
    if (!core) return TundrelLog::LogError("<TUNDREL>", "The SDK's object is missing from the first scene");
    if (!callback) throw std::invalid_argument("IsOfferEligibleToShow callback cannot be null!");
    if (!RemoteConfig::GetInstance().GetBool("live_ops_tool_enabled", false))
        return TundrelLog::LogError("<OFFER>", "Live-Ops Tool Disabled");
    if (!core->LiveOpsTundrelAdapter) return TundrelLog::LogError("<TUNDREL>", "Tundrel LiveOps is not implemented");
    TundrelLog::Log("OFFER", "Checking offer eligibility: " + offerMetaData.trigger_point);
    core->LiveOpsTundrelAdapter->OfferGenerateRequest(offerMetaData, std::move(callback));
}

const std::optional<Offer>& TundrelLiveOpsManager::GetCurrentOfferResponse() const {
    return OfferAssetManager::GetInstance().currentOfferResponse;
}

void TundrelLiveOpsManager::OfferGenerateRequest(const OfferMetaData& offerMetaData,
                                                 std::function<void(const std::optional<OfferData>&)> callback) {
    TundrelLog::Log(Tag, "OfferGenerateRequest is Called");
    TundrelCore* core = TundrelCore::Instance();
    if (!core) return;
    // The request is serialised twice: its JSON text becomes a string inside the outer
    // `TundrelData`, which is then turned into JSON itself.
    const std::string envelope = ToJsonText(TundrelData{ToJsonText(OfferMetaDataRequest::For(offerMetaData)),
                                                        core->GetCurrentSession().start_time, false, false});
    // The remote configuration can change how long an offer may take; 3.0 applies when it sets
    // nothing.
    const float timeout = RemoteConfig::GetInstance().GetFloat("offer_time_out", 3.0f);
    GenericNetworkManager<Offer>().PostWithResponse(
        core, platform::Settings::Url(TundrelConstants::LiveOpsApiBase(), TundrelConstants::OffersPath), envelope,
        [this, offerMetaData, callback](const GenericResponse<Offer>& response) {
            if (response.data) ReceiveOffer(*response.data, offerMetaData, callback);
        },
        [callback](const std::string&) { callback(std::nullopt); }, timeout);
}

void TundrelLiveOpsManager::ReceiveOffer(const Offer& offer, const OfferMetaData& offerMetaData,
                                         const std::function<void(const std::optional<OfferData>&)>& callback) {
    // The caller hears of every offer received, even one with `show` false. This happens before
    // the offer is kept, so code inside the callback that asks for the current offer still gets
    // the previous one.
    callback(OfferData{offer.show, offer.pop_up_type, offer.offer_name, offer.segment, offer.template_,
                       offer.template_fields});
    // An offer that is not to be shown is not kept, and the one kept before remains current.
    if (!offer.show) return;
    OfferAssetManager::GetInstance().KeepOffer(offer, offerMetaData);
    TundrelCore* core = TundrelCore::Instance();
    if (!core) return;
    // The component is added once and reused for later offers. It is in place before the event
    // below is raised.
    if (!core->Object().Get<OfferUIManager>()) {
        core->Object().Add<OfferUIManager>();
        TundrelLog::Log(Tag, "OfferUIManager added.");
    }
    TundrelCore::TriggerOnOfferUIFetched();
}

void TundrelLiveOpsManager::RetrieveOfferAssetUrls() {
    TundrelLog::Log(Tag, "RetrieveOfferAssetUrls is Called");
    if (!RemoteConfig::GetInstance().GetBool("live_ops_tool_enabled", false)) return;
    TundrelCore* core = TundrelCore::Instance();
    if (!core) return;
    BaseData body;
    body.FillBaseData(core->GetCurrentSession().GetSessionID());
    const std::string envelope =
        ToJsonText(TundrelData{ToJsonText(body), core->GetCurrentSession().start_time, false, false});
    _request = GenericNetworkManager<OfferUiUrls>().PostWithResponse(
        core, platform::Settings::Url(TundrelConstants::LiveOpsApiBase(), TundrelConstants::OfferAssetsPath), envelope,
        [this](const GenericResponse<OfferUiUrls>& response) {
            if (response.data) ReceiveAssets(*response.data);
        },
        [](const std::string& error) { TundrelLog::Log("OFFERUI", "Could not retrieve URL's: " + error); });
}

// Sorts the listed images into those already on disk, whose addresses are usable at once, and
// those to download, whose addresses are added only when their download succeeds. The order of
// `offerUrls` can therefore differ from the order of the answer.
void TundrelLiveOpsManager::ReceiveAssets(const OfferUiUrls& assets) {
    TundrelCore* core = TundrelCore::Instance();
    if (!core) return;
    OfferAssetManager& kept = OfferAssetManager::GetInstance();
    std::set<std::string> listed;
    for (const std::string& url : assets.image_urls) {
        const std::string file = Utils::GetFileNameFromUrl(url);
        listed.insert(file);
        if (Utils::IsFileExistsInSubdirectory(file)) {
            kept.offerUrls.push_back(url);
            continue;
        }
        _activeDownloads.push_back(DownloadTexture(
            core, url,
            [url](const DownloadedImage&) {
                OfferAssetManager::GetInstance().offerUrls.push_back(url);
                TundrelLog::Log("OFFERUI", "Downloaded: " + url);
            },
            [](const std::string& error) { TundrelLog::Log("OFFERUI", "Could not download texture: " + error); }));
    }
    // Animation files are not downloaded here; naming them as listed only protects copies in the
    // folder from the removal below.
    for (const std::string& url : assets.anim_urls) listed.insert(Utils::GetFileNameFromUrl(url));
    // Started after the loop has queued every download, because the coroutine walks
    // `_activeDownloads` and adding to the vector meanwhile could invalidate its position.
    _readiness = AwaitDownloads(core);
    kept.purchaseOptions = assets.purchase_options;

    // What the answer no longer lists is removed; the downloads under way are listed.
    std::error_code ignored;
    // With a.png and b.png in the folder and only b.png listed, a.png is removed. Subfolders are
    // left alone. If the folder cannot be opened, the error code makes the iterator an end
    // iterator and nothing is removed.
    for (const auto& entry : std::filesystem::directory_iterator(Utils::GetSubdirectoryPath(), ignored))
        if (entry.is_regular_file(ignored) && !listed.contains(entry.path().filename().string()))
            std::filesystem::remove(entry.path(), ignored);
}

// Waits for the downloads one after another, skipping those already done; as they run side by
// side, the order does not lengthen the wait. The list is cleared only after the loop, since the
// loop holds references into it. Readiness is signalled without checking how many images arrived.
Task<> TundrelLiveOpsManager::AwaitDownloads(Lifetime) {
    for (Task<>& download : _activeDownloads)
        if (!download.IsDone()) co_await download;
    _activeDownloads.clear();
    isOfferAssetsReady = true;
    TundrelLog::Log("OFFEUI", "Offer assets ready.");
    TriggerLiveOpsReady(true);
}

void TundrelLiveOpsManager::DeleteAllAssets() {
    const Path folder = DataFolder() / TundrelConstants::OfferAssetsFolder;
    std::error_code ignored;
    if (!std::filesystem::exists(folder, ignored)) return TundrelLog::Log("OFFERUI", "Subdirectory not found.");
    // Empties the folder, subfolders included, but leaves the folder itself in place. Entries that
    // cannot be removed are passed over.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    TundrelLog::Log("OFFERUI", "All assets deleted.");
}

// Needs the core to exist already: without it only a warning is written and no live-ops manager is
// created. Otherwise the core takes ownership of the new manager.
void TundrelLiveOpsLoad::FirstSceneLoading() {
    TundrelCore* core = TundrelCore::Instance();
    if (!core) {
        Log::Warning("Tundrel-Liveops failed to load due to uninitialized TundrelCore. Check scene loading order.");
        return;
    }
    core->AddAdapters(std::make_unique<TundrelLiveOpsManager>());
}

}  // namespace publisher
