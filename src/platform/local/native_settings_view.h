#pragma once

#include "platform/local/native_dialog_layer.h"

namespace platform {

/// The phone's privacy settings view. Its first text is its state: "LOADING" while the SDK asks the backend,
/// "CONTENT" with the backend's settings record as JSON in the second text, and "ERROR". The third text, "True" or
/// "False", says whether the consent platform's details are offered; the fourth is the player's id.
DialogContent SettingsViewContent(const ShownDialog& view);

/// A "CONTENT" or "ERROR" state fills the view that is loading, and opens nothing once the player has closed it.
inline bool IsSettingsUpdate(const ShownDialog& view) {
    return view.kind == "settings" && (view.texts.empty() || view.texts[0] != "LOADING");
}

}  // namespace platform
