#pragma once

#include "ads/wrapper/prelude.h"

namespace ads {

/// Collects ad revenue across runs and forwards it to the social network as a purchase once enough has come: the
/// first time the whole threshold within the first day after install, after that every `frequency` of new revenue.
/// Its totals live in stored settings, written after every change. Dollars throughout.
class RevenueForwardingUtils {
public:
    static constexpr std::string_view Tag = "RevenueForwardingUtils";
    static constexpr std::string_view LtvKey = "ltv_storage_key";
    static constexpr std::string_view RevenueToSendKey = "revenue_to_send_key";
    static constexpr std::string_view LockKey = "revenue_forwarding_lock_key";
    static constexpr std::string_view FirstForwardKey = "first_forward_key";
    static constexpr std::int64_t FirstDayMilliseconds = 86'400'000;

    /// The one instance, created with these values on first use.
    static RevenueForwardingUtils& GetInstance(double threshold, int frequencyPercentage);
    /// The one instance, created on first use with "rev_fw_threshold" and "rev_fw_frequency_percentage".
    static RevenueForwardingUtils& FromRemoteConfig();
    /// Ends the instance, for tests that start a new run.
    static void Reset();

    RevenueForwardingUtils(double threshold, int frequencyPercentage);

    /// Revenue that is negative or not a finite number is not counted.
    void UpdateRevenue(double revenue);

    double Threshold() const { return _threshold; }
    double Frequency() const { return _frequency; }
    double RevenueToSend() const { return _revenueToSend; }
    double LifeTimeRevenue() const { return _lifeTimeRevenue; }
    bool IsFirstForwardingDone() const { return _firstForwarding; }

private:
    static bool IsWithinFirstDay();
    void Lock(bool isUnlocked);
    void Forward();

    double _threshold;
    double _frequency;
    double _revenueToSend = 0;
    double _lifeTimeRevenue = 0;
    bool _isRevenueForwardingUnlocked = false;
    bool _firstForwarding = false;
};

}  // namespace ads
