#pragma once

#include "publisher/popups/base_popup.h"

#include <functional>
#include <string>

namespace publisher {

/// Templates of the plain messages: errors, alerts, waits and gifts, by their names.
namespace popup_paths {
constexpr std::string_view Error = "TundrelUI/Error/ErrorPopup";
constexpr std::string_view Alert = "TundrelUI/AlertPopup/AlertPopup";
constexpr std::string_view Loading = "TundrelUI/Loading/LoadingPopup";
constexpr std::string_view Collectibles = "TundrelUI/Collectibles/CollectiblesPopup";
}  // namespace popup_paths

/// Registers the templates above with the popup host.
void RegisterMessagePopups();

class ErrorPopup final : public BasePopup {
public:
    Ref<Button> okButton;

    void Initialize(const std::string& errorMessage, const std::string& buttonLabel, std::function<void()> onOk);
    std::string_view LogTag() const override { return "ErrorPopup"; }
    void OnOkClicked();

private:
    std::function<void()> onOkCallback;
};

/// A server-granted gift, shown before it is applied.
class CollectiblesPopup final : public BasePopup {
public:
    Ref<Button> confirmButton;

    void Initialize(const std::string& message, const std::string& buttonLabel);
    std::string_view LogTag() const override { return "CollectiblesPopup"; }
    void OnConfirmClicked();
};

class AlertPopup final : public BasePopup {
public:
    Ref<Button> okButton;

    void Initialize(const std::string& title, const std::string& message);
    std::string_view LogTag() const override { return "AlertPopup"; }
    void OnOkClicked();
};

/// A message that closes itself after a while unless something replaces it first.
class LoadingPopup final : public BasePopup {
public:
    void Initialize(const std::string& message, float timeoutSeconds);
    void Close() override;
    std::string_view LogTag() const override { return "LoadingPopup"; }

private:
    void OnDisable() override;
    Task<> AutoClose(float seconds);
    Task<> _autoCloseRoutine;
};

}  // namespace publisher
