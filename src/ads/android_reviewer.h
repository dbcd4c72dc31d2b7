#pragma once

#include "engine/engine.h"

namespace ads {

/// Asks the platform's in-app review service for its rating dialog. Each prompt gets an object of its own, which
/// stays after the prompt; what the player chose is never known.
class AndroidReviewer final : public engine::Component {
public:
    /// From now on, each review prompt of the game's rate-us rule makes a reviewer and plays it. Once per process.
    static void ListenForReviewRequests();
    /// Whether a review flow is under way, from its request to the end of its dialog.
    static bool IsFlowUnderWay();

    void PlayReview();

private:
    engine::Task<> Review();
};

}  // namespace ads
