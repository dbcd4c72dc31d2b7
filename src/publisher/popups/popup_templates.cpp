#include "publisher/popups/popup_templates.h"

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/popups/popup_manager.h"

namespace publisher::popup_templates {
namespace {

constexpr std::size_t LoggedCharacters = 50;

}  // namespace

std::string Cleaned(const std::string& text, const std::vector<HyperlinkData>& links) {
    return HyperlinkUtils::CleanText(links.empty() ? text : HyperlinkUtils::ProcessHyperlinks(text, links));
}

std::string Opening(std::string_view text) {
    return std::string(FirstCharacters(text, LoggedCharacters)) + "...";
}

void SetUpLinkTaps(BasePopup& popup, bool logsClicks) {
    if (!popup.contentText) return;
    auto* handler = popup.contentText->Object().Get<LinkClickHandler>();
    if (!handler) handler = &popup.contentText->Object().Add<LinkClickHandler>();
    Ref<BasePopup> self(popup);
    handler->Initialize(popup.contentText, [self, logsClicks](const std::string& url) {
        if (!self) return;
        if (logsClicks) TundrelLog::Log(self->LogTag(), "Link clicked: " + url);
        HyperlinkUtils::OpenURL(url);
    });
}

void Register(std::string_view path, Template<BasePopup> builder) {
    TundrelPopupManager::RegisterTemplate(std::string(path), std::move(builder));
}

void Finish(BasePopup& popup, PopupType type) {
    popup.ApplyStyle(type);
    popup.Arrange(TundrelPopupManager::ReferenceResolution.y * TundrelPopupManager::maxScreenHeightRatio);
}

void CloseThenRun(BasePopup& popup, const std::function<void()>& action) {
    const auto run = action;  // kept: closing takes the popup's members with it
    popup.Close();
    if (run) run();
}

void RunThenClose(BasePopup& popup, const std::function<void()>& action) {
    const auto run = action;
    if (run) run();
    if (popup.CurrentIsThis()) popup.Close();
}

}  // namespace publisher::popup_templates
