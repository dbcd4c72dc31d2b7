#pragma once

#include "publisher/popups/base_popup.h"

#include <functional>
#include <string>

namespace publisher {

/// Templates of the service notices that hold the game until they are answered, by their names.
namespace popup_paths {
constexpr std::string_view Blocked = "TundrelUI/Blocked/BlockedPopup";
constexpr std::string_view ForceUpdate = "TundrelUI/ForceUpdate/ForceUpdatePopup";
constexpr std::string_view NetworkOffline = "TundrelUI/NetworkOffline/NetworkOfflinePopup";
}  // namespace popup_paths

/// Registers the templates above with the popup host.
void RegisterServicePopups();

class BlockedPopup final : public BasePopup {
public:
    Ref<Text> warningText;
    Ref<Button> actionButton;

    void Initialize(const std::string& content, const std::string& warning, const std::string& buttonLabel,
                    std::function<void()> onAction);
    std::string_view LogTag() const override { return "BLOCKEDPopup"; }
    void OnActionClicked();

private:
    std::function<void()> onActionCallback;
};

/// Has no close button: only an update ends it.
class ForceUpdatePopup final : public BasePopup {
public:
    Ref<Text> userIDText;
    Ref<Button> updateButton, supportButton;

    void Initialize(const std::string& content, const std::string& buttonLabel, const std::string& supportLabel,
                    bool supportEnabled);
    std::string_view LogTag() const override { return "UpdatePopup"; }

    void OnUpdateClicked();
    void OnSupportClicked();
    /// Back from the store: the popup stays, whether or not the update was made.
    void CheckUpdateOnFocus();
};

class NetworkOfflinePopup final : public BasePopup {
public:
    Ref<Button> retryButton;

    void Initialize(const std::string& content, const std::string& buttonLabel, std::function<void()> onRetry);
    std::string_view LogTag() const override { return "NetworkOfflinePopup"; }
    void OnRetryClicked();

private:
    std::function<void()> onRetryCallback;
};

}  // namespace publisher
