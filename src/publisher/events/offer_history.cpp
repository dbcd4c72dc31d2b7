/*
 * Keeps a running record of offers in memory and mirrors it to the stored settings as JSON. The
 * first GetInstance call builds the single object and loads the stored values through InitOffers.
 * The Add and Increase methods then change their container and rewrite the whole matching value
 * with Store, so memory and settings move together. AddOffer also feeds the counts, under the name
 * that NameOf reads from the offer's JSON.
 */
#include "publisher/events/offer_history.h"

#include "engine/core/stored_settings.h"
#include "publisher/core/tundrel_log.h"

namespace publisher {
namespace {

using engine::StoredSettings;

// The field name "list" is part of the stored format: values saved earlier would no longer match
// after a rename.
template <class T>
struct SerializableList {
    std::vector<T> list;
    void Fields(JsonFields& field) { field("list", list); }
};

struct SerializableQueue {
    std::vector<Json> queue;
    void Fields(JsonFields& field) { field("queue", queue); }
};

void Store(std::string_view key, const auto& record) {
    StoredSettings::SetString(key, engine::ToJsonText(record));
    StoredSettings::Flush();
}

// Makes room before adding: with ten offers queued, the oldest leaves and the new one becomes the
// tenth. The loop also trims a longer queue, since InitOffers appends stored offers without
// applying the limit.
void Push(std::deque<Json>& queue, const Json& offer) {
    while (queue.size() >= OfferHistory::MostOffers) queue.pop_front();
    queue.push_back(offer);
}

// Gives an empty name when the offer is not an object, or when "offer_name" is missing or not a
// string.
std::string NameOf(const Json& offer) {
    const auto name = offer.is_object() ? offer.find("offer_name") : offer.end();
    return offer.is_object() && name != offer.end() && name->is_string() ? name->get<std::string>() : "";
}

}  // namespace

OfferHistory& OfferHistory::GetInstance() {
    static OfferHistory instance;
    return instance;
}

OfferHistory::OfferHistory() {
    InitOffers();
}

// Appends to the containers, so it expects them empty, as they are in the constructor. The session
// queue is not loaded here.
void OfferHistory::InitOffers() {
    try {
        if (const std::string text = StoredSettings::GetString(PurchasedOffersKey); !text.empty())
            _purchasedOffers = engine::FromJsonText<SerializableList<std::string>>(text).list;
        if (const std::string text = StoredSettings::GetString(LastXOffers); !text.empty())
            for (const Json& offer : engine::FromJsonText<SerializableQueue>(text).queue) offerQueue.push_back(offer);
        // The stored list becomes a map again through the key inside each entry; a repeated key
        // throws.
        if (const std::string text = StoredSettings::GetString(FirstOfferTimestampsKey); !text.empty())
            for (auto& entry : engine::FromJsonText<SerializableList<FirstOfferTimestamp>>(text).list)
                if (!firstOfferTimestamps.emplace(entry.key, entry).second)
                    throw std::runtime_error("duplicate key " + entry.key);
        if (const std::string text = StoredSettings::GetString(OfferCountsKey); !text.empty())
            for (auto& entry : engine::FromJsonText<SerializableList<OfferCounts>>(text).list)
                if (!offerCounts.emplace(entry.key, entry).second)
                    throw std::runtime_error("duplicate key " + entry.key);
    } catch (const std::exception& error) {
        TundrelLog::LogError("OFFER", std::string("LoadOffers exception: ") + error.what());
    }
}

void OfferHistory::AddOffer(const Json& newOffer) {
    Push(offerQueue, newOffer);
    Push(sessionOfferQueue, newOffer);
    Store(LastXOffers, SerializableQueue{GetOfferList()});
    Store(SessionLastXOffers, SerializableQueue{GetSessionOfferList()});
    IncreaseOfferCount(NameOf(newOffer));
}

void OfferHistory::IncreaseOfferCount(const std::string& offerName) {
    // A new name starts at zero, so its first report gives 1. The key is repeated inside the entry
    // because the stored list drops the map's own keys.
    OfferCounts& entry = offerCounts[offerName];
    entry.key = offerName;
    ++entry.count;
    Store(OfferCountsKey, SerializableList<OfferCounts>{GetOfferCounts()});
}

void OfferHistory::AddFirstOffer(const Json& offer, const std::string& triggerPoint) {
    const std::string key = NameOf(offer) + "_" + triggerPoint;
    // The first timestamp wins: offer "starter" at trigger "shop" has the key "starter_shop", and
    // a second call with that pair leaves the entry alone. A missing or non-integer timestamp is
    // recorded as 0.
    if (!firstOfferTimestamps.contains(key)) {
        const auto stamp = offer.is_object() ? offer.find("timestamp") : offer.end();
        const std::int64_t timestamp =
            offer.is_object() && stamp != offer.end() && stamp->is_number_integer() ? stamp->get<std::int64_t>() : 0;
        firstOfferTimestamps[key] = {key, timestamp};
    }
    Store(FirstOfferTimestampsKey, SerializableList<FirstOfferTimestamp>{GetFirstOfferTimestamps()});
}

void OfferHistory::AddPurchasedOffer(const std::string& offerName) {
    // Names are not checked for repeats, so an offer bought twice is listed twice.
    _purchasedOffers.push_back(offerName);
    Store(PurchasedOffersKey, SerializableList<std::string>{_purchasedOffers});
}

std::vector<OfferCounts> OfferHistory::GetOfferCounts() const {
    std::vector<OfferCounts> all;
    all.reserve(offerCounts.size());
    for (const auto& [name, entry] : offerCounts) all.push_back(entry);
    return all;
}

std::vector<FirstOfferTimestamp> OfferHistory::GetFirstOfferTimestamps() const {
    std::vector<FirstOfferTimestamp> all;
    all.reserve(firstOfferTimestamps.size());
    for (const auto& [key, entry] : firstOfferTimestamps) all.push_back(entry);
    return all;
}

}  // namespace publisher
