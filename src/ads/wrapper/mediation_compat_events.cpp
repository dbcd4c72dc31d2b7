#include "ads/wrapper/mediation_compat_events.h"

#include "ads/wrapper/static_event.h"

namespace ads {

#define TALLYBALL_COMPAT_EVENT(...) TALLYBALL_STATIC_EVENT(MediationCompatEvents, __VA_ARGS__)
TALLYBALL_COMPAT_EVENT(onInterstitialAdOpenedEvent)
TALLYBALL_COMPAT_EVENT(onInterstitialAdClosedEvent)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdOpenedEvent)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdClosedEvent)
TALLYBALL_COMPAT_EVENT(onImpressionSuccessEvent, const MediationCompatImpressionData&)
#undef TALLYBALL_COMPAT_EVENT

}  // namespace ads
