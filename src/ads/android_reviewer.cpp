#include "ads/android_reviewer.h"

#include "engine/core/immortal.h"
#include "framework/remote/publisher_events.h"
#include "platform/mediation.h"

namespace ads {
namespace {

/// Shared by all reviewers, as the platform's review flow is: one flow at a time.
bool& FlowUnderWay() {
    return engine::Immortal<bool>();
}

}  // namespace

void AndroidReviewer::ListenForReviewRequests() {
    static bool isListening = false;
    if (isListening) return;
    isListening = true;
    framework::PublisherEvents::OnReviewRequested().Subscribe(engine::Lifetime::Process(), [] {
        engine::GameObject::Create("AndroidReviewer").Add<AndroidReviewer>().PlayReview();
    });
}

bool AndroidReviewer::IsFlowUnderWay() {
    return FlowUnderWay();
}

void AndroidReviewer::PlayReview() {
    Review();
}

// A platform without the service answers that nothing was shown; the prompt is then over, silently.
engine::Task<> AndroidReviewer::Review() {
    const engine::CompletionSource<bool> shown;
    FlowUnderWay() = true;
    platform::AppReview().RequestReview([shown](bool isShown) { shown.SetResult(isShown); });
    co_await shown.GetTask();
    FlowUnderWay() = false;
}

}  // namespace ads
