/*
 * Turns a stream of small ad revenues into occasional purchase events. `UpdateRevenue` adds to a
 * lifetime total and a pending total, stores both, decides whether forwarding is unlocked and then
 * calls `Forward`, which sends the pending total and starts it again from zero. The constructor
 * restores totals and flags from stored settings, so a new run continues where the last one
 * stopped.
 */
#include "ads/wrapper/revenue_forwarding.h"

#include "engine/core/immortal.h"
#include "engine/core/stored_settings.h"
#include "engine/core/strings.h"
#include "platform/outside_services.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"
#include "publisher/session/monitoring.h"

#include <cmath>

namespace ads {
namespace {

std::unique_ptr<RevenueForwardingUtils>& Slot() {
    return Immortal<std::unique_ptr<RevenueForwardingUtils>>();
}

/// Anything but a stored "True" (in any case) reads as false.
bool ReadFlag(std::string_view key) {
    return ToLower(StoredSettings::GetString(key, "false")) == "true";
}

void StoreFlag(std::string_view key, bool value) {
    StoredSettings::SetString(key, value ? "True" : "False");
    StoredSettings::Flush();
}

// Stored as a float although the running total is a double, so a restart may resume from a
// slightly rounded amount. It does not flush; the callers do so after their last amount.
void StoreAmount(std::string_view key, double value) {
    StoredSettings::SetFloat(key, static_cast<float>(value));
}

}  // namespace

// The arguments count only when the instance is created; later calls get the existing one whatever
// they pass.
RevenueForwardingUtils& RevenueForwardingUtils::GetInstance(double threshold, int frequencyPercentage) {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<RevenueForwardingUtils>(threshold, frequencyPercentage);
    return *slot;
}

RevenueForwardingUtils& RevenueForwardingUtils::FromRemoteConfig() {
    const auto& remote = publisher::RemoteConfig::GetInstance();
    return GetInstance(remote.GetDouble("rev_fw_threshold", 1000), remote.GetInt("rev_fw_frequency_percentage", 10));
}

void RevenueForwardingUtils::Reset() {
    Slot().reset();
}

// The frequency is a percentage of the original threshold: 10 percent of 1000 gives 100. Once a
// first forwarding is on record, that smaller amount replaces the threshold as well, as `Forward`
// does during a run.
RevenueForwardingUtils::RevenueForwardingUtils(double threshold, int frequencyPercentage)
    : _threshold(threshold), _frequency(frequencyPercentage * threshold / 100) {
    _lifeTimeRevenue = StoredSettings::GetFloat(LtvKey, 0);
    _revenueToSend = StoredSettings::GetFloat(RevenueToSendKey, 0);
    _isRevenueForwardingUnlocked = ReadFlag(LockKey);
    _firstForwarding = ReadFlag(FirstForwardKey);
    if (_firstForwarding) _threshold = _frequency;
    publisher::TundrelLog::Log(
        Tag, fmt::format("_isRevenueForwardingUnlocked value = {}", _isRevenueForwardingUnlocked ? "True" : "False"));
}

bool RevenueForwardingUtils::IsWithinFirstDay() {
    const auto firstOpen = publisher::Utils::ReadFromFile(publisher::TundrelConstants::FIRST_OPEN_TS);
    if (!firstOpen || firstOpen->empty()) return false;
    const std::int64_t firstOpenTime =
        publisher::Utils::ReadLongFromFile(publisher::TundrelConstants::FIRST_OPEN_TS, 0);
    // A time before 1970 is no first open, as a missing one is; the time since a later one stays within range.
    if (firstOpenTime < 0) return false;
    // The comparison is strict: exactly 24 hours after the first open is already outside the first
    // day.
    return publisher::Utils::Timestamp() - firstOpenTime < FirstDayMilliseconds;
}

void RevenueForwardingUtils::UpdateRevenue(double revenue) {
    if (!std::isfinite(revenue) || revenue < 0) {
        publisher::TundrelLog::LogError(Tag, fmt::format("Revenue not counted: {}", revenue));
        return;
    }
    _revenueToSend += revenue;
    _lifeTimeRevenue += revenue;
    StoreAmount(LtvKey, _lifeTimeRevenue);
    StoreAmount(RevenueToSendKey, _revenueToSend);
    StoredSettings::Flush();
    // Worked out afresh on each update, so an unlocked flag restored from an earlier run does not
    // by itself cause a forwarding. After the first day, without a first forwarding, revenue is
    // still added up but stays locked.
    Lock((IsWithinFirstDay() || _firstForwarding) && _threshold <= _revenueToSend);
    Forward();
}

void RevenueForwardingUtils::Lock(bool isUnlocked) {
    _isRevenueForwardingUnlocked = isUnlocked;
    StoreFlag(LockKey, isUnlocked);
}

// Sends the whole pending total, not just the threshold: with a threshold of 1000, revenues of 400
// and 700 go out as 1100 and nothing is carried over. The threshold is lowered only after the
// event, which therefore reports the one that was reached.
void RevenueForwardingUtils::Forward() {
    if (!_isRevenueForwardingUnlocked) return;
    const double amount = _revenueToSend;
    platform::SocialNetwork().LogAppEvent("purchase", static_cast<float>(amount), {{"currency", "USD"}});
    const auto parameters = publisher::Params::New()
                                .Set("lifetime_revenue", _lifeTimeRevenue)
                                .Set("revenue_to_send", amount)
                                .Set("frequency", _frequency)
                                .Set("threshold", _threshold);
    publisher::Tundrel::Event("social_revenue_forwarding",
                              publisher::MonitoringUtils::GetInstance().GetCurrentLevel().level, &parameters);
    _revenueToSend = 0;
    StoreAmount(RevenueToSendKey, 0);
    StoredSettings::Flush();
    _firstForwarding = true;
    _threshold = _frequency;
    StoreFlag(FirstForwardKey, true);
    Lock(false);
}

}  // namespace ads
