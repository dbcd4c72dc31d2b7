#pragma once

#include "publisher/popups/base_popup.h"
#include "publisher/popups/hyperlinks.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace publisher::popup_templates {

/// The body text with its links made and its lines trimmed.
std::string Cleaned(const std::string& text, const std::vector<HyperlinkData>& links = {});
/// The start of a text, for the log.
std::string Opening(std::string_view text);
/// Link taps on the body open the link's address.
void SetUpLinkTaps(BasePopup& popup, bool logsClicks);
/// Registers a template with the popup host under its name.
void Register(std::string_view path, Template<BasePopup> builder);
/// Styles the popup and fits it to the screen.
void Finish(BasePopup& popup, PopupType type);
/// Closes the popup, then runs the opener's action, which may show the next popup or this one again.
void CloseThenRun(BasePopup& popup, const std::function<void()>& action);
/// Runs the opener's action, then closes the popup unless the action has shown another.
void RunThenClose(BasePopup& popup, const std::function<void()>& action);

/// A template that builds the shared frame, then lets `build` add the popup's own pieces.
template <class Popup>
Template<BasePopup> Frame(std::function<void(Popup&)> build) {
    return [build](GameObject& root) -> BasePopup& {
        auto& popup = root.Add<Popup>();
        popup.BuildFrame(root);
        build(popup);
        return popup;
    };
}

}  // namespace publisher::popup_templates
