#pragma once

#include "engine/core/event.h"
#include "engine/core/json.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace publisher {

using engine::JsonFields;

enum class SocialMediaType { Instagram = 0, Facebook = 1, TikTok = 2, Reddit = 3, Unknown = 4 };

/// The enumerator's name: "Instagram", …, "Unknown".
std::string_view NameOf(SocialMediaType type);
/// The platform's name in the remote configuration: "instagram", …; empty for `Unknown`.
std::string_view PlatformNameOf(SocialMediaType type);

struct SocialButtonData {
    std::string name;  ///< A platform name, compared without regard to case.
    std::string url;
    bool active = false;
    int reward = 0;  ///< Coins.

    void Fields(JsonFields& field) { field("name", name)("url", url)("active", active)("reward", reward); }
};

struct SocialButtonList {
    std::vector<SocialButtonData> buttons;

    void Fields(JsonFields& field) { field("buttons", buttons); }
};

/// The follow-us invitation: the platforms and their rewards come from the remote configuration, a tap opens the
/// platform's page, and the next return of focus grants that platform's reward once for the installation.
class TundrelSocialIntegration {
public:
    static constexpr std::string_view Tag = "TundrelSocialIntegration";
    static constexpr std::string_view ConfigKey = "pentrax_social_popup_config";
    /// Each platform's name in the remote configuration.
    static constexpr std::array<std::pair<SocialMediaType, std::string_view>, 4> PlatformNames = {{
        {SocialMediaType::Instagram, "instagram"},
        {SocialMediaType::Facebook, "facebook"},
        {SocialMediaType::TikTok, "tiktok"},
        {SocialMediaType::Reddit, "reddit"},
    }};

    struct RewardInfo {
        int MaxReward = 0;
        bool AllSame = true;
    };

    /// The platform whose visit has earned its reward; the game pays `GetReward` coins for it.
    static engine::Event<SocialMediaType>& OnSocialPopupRewardGrant();

    static void ShowSocialPopup();
    /// Read once per process; none without a configuration or when it does not parse.
    static const std::optional<SocialButtonList>& GetConfig();
    static std::vector<SocialButtonData> GetActiveButtons();
    static RewardInfo GetRewardInfo(const std::vector<SocialButtonData>& buttons);
    static bool IsSocialEnabled(SocialMediaType type);
    static int GetReward(SocialMediaType type);
    static std::optional<std::string> GetUrl(SocialMediaType type);
    static void SocialButtonClick(SocialMediaType type);
    static void CheckSocialRewardOnFocus();
    static bool HasReceivedSocialReward(SocialMediaType platform);
    static void MarkSocialRewardReceived(SocialMediaType platform);
    static SocialMediaType ParsePlatform(std::string_view name);
    /// The invitation's text for these buttons.
    static std::string ContentFor(const std::vector<SocialButtonData>& buttons);

private:
    static const SocialButtonData* FirstActive(SocialMediaType type);
    static void WatchFocus();
};

}  // namespace publisher
