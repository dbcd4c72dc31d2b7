/*
 * Checks the in-app review prompt against the local review service. The manager and the review
 * token are static and shared by all prompts, while each flow runs on over later frames, so two
 * prompts can overlap.
 */
#include "ads/android_reviewer.h"

#include "platform/local/local_mediation.h"
#include "support/engine_test.h"

namespace test {
namespace {

using ads::AndroidReviewer;
using platform::LocalReview;

using AndroidReviewerTest = EngineTest;

void Prompt() {
    GameObject::Create("AndroidReviewer").Add<AndroidReviewer>().PlayReview();
}

TEST_F(AndroidReviewerTest, EachPromptLaunchesItsFlowWithItsTokenUnderAManagerOfItsOwn) {
    Prompt();
    const auto first = AndroidReviewer::_reviewManager;
    // Starts before any step, so the first flow is still under way when the shared manager is
    // replaced; both must launch all the same.
    Prompt();
    EXPECT_NE(AndroidReviewer::_reviewManager, first) << "the second prompt replaces the shared manager";
    EXPECT_EQ(LocalReview().managersMade, 2);
    Step(3);
    EXPECT_EQ(LocalReview().launchedFlows, (std::vector<std::string>{"local-review-flow", "local-review-flow"}));
    EXPECT_FALSE(AndroidReviewer::_playReviewInfo) << "the token is dropped when the flow ends";
}

TEST_F(AndroidReviewerTest, WithoutTheServiceThePromptEndsSilentlyAndLeavesNoToken) {
    // Set before the prompt, so the request itself meets the error and no flow may be launched.
    LocalReview().errorCode = -1;
    Prompt();
    Step(3);
    EXPECT_TRUE(LocalReview().launchedFlows.empty());
    EXPECT_FALSE(AndroidReviewer::_playReviewInfo);
}

}  // namespace
}  // namespace test
