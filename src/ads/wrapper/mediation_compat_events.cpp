#include "ads/wrapper/mediation_compat_events.h"

#include "engine/core/immortal.h"

namespace ads {

#define TALLYBALL_COMPAT_EVENT(name, ...)                                                                              \
    Event<__VA_ARGS__>& MediationCompatEvents::name() {                                                                \
        struct Holder {                                                                                                \
            Event<__VA_ARGS__> event;                                                                                  \
        };                                                                                                             \
        return Immortal<Holder>().event;                                                                               \
    }
TALLYBALL_COMPAT_EVENT(onInterstitialAdOpenedEvent)
TALLYBALL_COMPAT_EVENT(onInterstitialAdClosedEvent)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdOpenedEvent)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdClosedEvent)
TALLYBALL_COMPAT_EVENT(onImpressionSuccessEvent, const MediationCompatImpressionData&)
#undef TALLYBALL_COMPAT_EVENT

}  // namespace ads
