/*
 * Turns the placeholder masks of a popup's text into rich-text links, tidies its whitespace and
 * opens web addresses. ProcessHyperlinks passes every address and label through the two escape
 * functions before they go into the markup. OpenURL lets an address through to the browser tab
 * only once its scheme has been checked. No function keeps state, so the calls need no set order.
 */
#include "publisher/popups/hyperlinks.h"

#include "engine/core/strings.h"
#include "platform/local/local_native_controller.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/tundrel_log.h"

#include <fmt/format.h>

namespace publisher {

using namespace engine;
namespace {

constexpr std::string_view Tag = "HyperlinkUtils";

}  // namespace

std::string HyperlinkUtils::EscapeUrl(std::string_view url) {
    std::string escaped;
    for (const char c : url) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass the control
        // character test below. As unsigned it is copied unchanged, while a space becomes "%20". A
        // '%' is copied too, so an address that is already encoded is not encoded twice.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || c == '"' || c == '\'' || c == '<' || c == '>')
            escaped += fmt::format("%{:02X}", byte);
        else
            escaped += c;
    }
    return escaped;
}

std::string HyperlinkUtils::EscapeLabel(std::string_view label) {
    return ReplaceAll(ReplaceAll(label, "<", "\u2039"), ">", "\u203A");
}

std::string HyperlinkUtils::ProcessHyperlinks(const std::string& content,
                                              const std::vector<HyperlinkData>& hyperlinks) {
    if (content.empty()) {
        TundrelLog::Log(Tag, "[HyperlinkUtils] Content is null or empty");
        return content;
    }
    std::string result = content;
    for (const HyperlinkData& link : hyperlinks) {
        if (link.mask.empty()) {
            TundrelLog::Log(Tag, "[HyperlinkUtils] Hyperlink mask is null or empty, skipping");
            continue;
        }
        if (link.url.empty()) {
            TundrelLog::Log(Tag, "[HyperlinkUtils] URL is empty for mask '" + link.mask + "', skipping");
            continue;
        }
        const std::string url = EscapeUrl(link.url);
        const std::string markup =
            "<link=\"" + url + "\"><color=#4A9EFF><u>" + EscapeLabel(link.text) + "</u></color></link>";
        result = ReplaceAll(result, link.mask, markup);
        TundrelLog::Log(Tag, "[HyperlinkUtils] Replaced '" + link.mask + "' with link to: " + url);
    }
    return result;
}

std::string HyperlinkUtils::CleanText(std::string_view rawText) {
    const std::string noTabs = ReplaceAll(rawText, "\t", "");
    std::string cleaned;
    const std::vector<std::string> lines = Split(noTabs, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The break goes before every line but the first, so "a\t\n b" becomes "a\nb" with no
        // extra line at the end.
        if (i > 0) cleaned += '\n';
        cleaned += Trim(lines[i]);
    }
    return cleaned;
}

bool HyperlinkUtils::OpenURL(const std::string& url) {
    if (url.empty()) {
        TundrelLog::Log(Tag, "[HyperlinkUtils] Attempted to open empty URL");
        return false;
    }
    if (!platform::IsOpenableUrl(url)) {
        // The refused address itself is kept out of the log.
        TundrelLog::Log(Tag, "[HyperlinkUtils] Refused an address that is not http, https or mailto");
        return false;
    }
    TundrelLog::Log(Tag, "[HyperlinkUtils] Opening URL: " + url);
    TundrelAndroid::openURLInCustomTab(url);
    return true;
}

}  // namespace publisher
