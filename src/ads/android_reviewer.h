#pragma once

#include "engine/engine.h"
#include "platform/mediation.h"

#include <memory>
#include <optional>
#include <string>

namespace ads {

/// Asks the platform's in-app review service for its rating dialog. Each prompt gets an object of its own, which
/// stays after the prompt; what the player chose is never known.
class AndroidReviewer final : public engine::Component {
public:
    /// From now on, each review prompt of the game's rate-us rule makes a reviewer and plays it. Once per process.
    static void ListenForReviewRequests();

    void PlayReview();

    /// Shared by every reviewer: the manager of the latest prompt, and the flow's token while its dialog is due.
    static std::shared_ptr<platform::ReviewManager> _reviewManager;
    static std::optional<std::string> _playReviewInfo;

private:
    engine::Task<> Review(std::shared_ptr<platform::ReviewManager> manager);
};

}  // namespace ads
