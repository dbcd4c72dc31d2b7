#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace publisher {

/// A placeholder of a backend text and the link that replaces it.
struct HyperlinkData {
    std::string mask;
    std::string text;
    std::string url;
};

/// The link markup of the backend's texts, shared by the popups.
class HyperlinkUtils {
public:
    static constexpr std::string_view PRIVACY_MASK = "{{privacy}}";
    static constexpr std::string_view TERMS_MASK = "{{terms}}";
    static constexpr std::string_view DATA_REQUEST_MASK = "{{datarequest}}";

    /// Replaces each mask by a tappable link. The address and the label are escaped first, so that neither can end
    /// the link early or add markup of its own.
    static std::string ProcessHyperlinks(const std::string& content, const std::vector<HyperlinkData>& hyperlinks);
    /// Drops tabs and trims every line.
    static std::string CleanText(std::string_view rawText);
    /// Opens http, https and mailto addresses only; false for any other, which is left unopened.
    static bool OpenURL(const std::string& url);

    /// Percent-encodes what would end the link's value or open a tag.
    static std::string EscapeUrl(std::string_view url);
    /// Angle brackets become their single-guillemet look-alikes, which the markup does not read.
    static std::string EscapeLabel(std::string_view label);
};

}  // namespace publisher
