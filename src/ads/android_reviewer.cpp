/*
 * Shows the platform's rating dialog on request. A process-wide subscription creates a reviewer
 * object per request, and its coroutine runs two steps in order: it asks the service for a token,
 * then launches the dialog with it. An error in the first step ends the prompt before the shared
 * token is touched.
 */
#include "ads/android_reviewer.h"

#include "framework/remote/publisher_events.h"

namespace ads {

std::shared_ptr<platform::ReviewManager> AndroidReviewer::_reviewManager;
std::optional<std::string> AndroidReviewer::_playReviewInfo;

void AndroidReviewer::ListenForReviewRequests() {
    static bool isListening = false;
    // A second subscription would open two prompts for one request.
    if (isListening) return;
    isListening = true;
    // Bound to the process, since no reviewer exists yet that could own the subscription.
    framework::PublisherEvents::OnReviewRequested().Subscribe(engine::Lifetime::Process(), [] {
        engine::GameObject::Create("AndroidReviewer").Add<AndroidReviewer>().PlayReview();
    });
}

void AndroidReviewer::PlayReview() {
    _reviewManager = platform::CreateReviewManager();
    // Passed by value, so the coroutine keeps its own manager alive when a later prompt replaces
    // the shared one.
    Review(_reviewManager);
}

// A platform without the service answers the request with an error: the prompt is then over, silently.
engine::Task<> AndroidReviewer::Review(std::shared_ptr<platform::ReviewManager> manager) {
    struct FlowRequest {
        int errorCode = 0;
        std::string reviewInfo;
    };
    // Turns the service's callback into something the coroutine can await; the callback captures a
    // copy, which completes the same task.
    const engine::CompletionSource<FlowRequest> requested;
    manager->RequestReviewFlow([requested](int errorCode, std::string reviewInfo) {
        requested.SetResult(FlowRequest{errorCode, std::move(reviewInfo)});
    });
    const FlowRequest request = co_await requested.GetTask();
    if (request.errorCode != 0) co_return;
    _playReviewInfo = request.reviewInfo;
    const engine::CompletionSource<bool> launched;
    manager->LaunchReviewFlow(*_playReviewInfo, [launched] { launched.SetResult(true); });
    co_await launched.GetTask();
    _playReviewInfo.reset();
}

}  // namespace ads
