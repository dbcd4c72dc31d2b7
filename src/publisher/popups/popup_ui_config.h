#pragma once

#include "engine/core/json.h"
#include "publisher/popups/popup_type.h"

#include <map>
#include <optional>
#include <string>

namespace publisher {

using engine::JsonFields;

/// Per popup kind, whether the in-engine popup is shown; an absent key means the native dialog.
struct PopupUIConfigData {
    std::optional<bool> force_update, blocked, ccpa, gdpr, vppa, tos, pin, loading, error, settings, network_offline,
        collectibles, alert;

    void Fields(JsonFields& field);
};

/// The remote choice between in-engine popups and native dialogs, read once per process.
class PopupUIConfig {
public:
    static const PopupUIConfigData& GetConfig();
    static bool UseNewPopupSystem(PopupType type);
};

struct PopupStyleLayout {
    std::string panel, buttonSecondary, toggleOnBackground, toggleOffBackground;

    void Fields(JsonFields& field) {
        field("panel", panel)("buttonSecondary", buttonSecondary)("toggleOnBackground", toggleOnBackground);
        field("toggleOffBackground", toggleOffBackground);
    }
};

/// Colours of one popup kind, as hex texts; every one is optional.
struct PopupStyleData {
    std::string background, titleBackground, title, titleOutline, buttonContainer, buttonPrimary, divider;
    std::optional<bool> titleOutlineLinearCorrected;
    std::optional<PopupStyleLayout> layout;

    void Fields(JsonFields& field);
};

/// The remote recolouring of the popups, read once per process.
class PopupUIStyleConfig {
public:
    static constexpr std::string_view RemoteConfigKey = "popup_ui_style_config";

    static const std::map<std::string, PopupStyleData>& GetConfig();
    static const PopupStyleData* GetStyle(PopupType type);
};

}  // namespace publisher
