/*
 * Runs the follow-us reward from the remote configuration to the payout. The configuration is
 * parsed once and then serves every lookup of buttons, addresses and rewards. A tap notes the
 * platform in a process-wide visit state and opens its page; when the application regains focus,
 * that state is consumed, the platform is marked as paid in the stored settings and the grant
 * event is raised. The focus handler has to be subscribed before the player comes back, so showing
 * the popup, tapping a button and fetching the grant event each make sure of it.
 */
#include "publisher/follow/social_integration.h"

#include "engine/core/immortal.h"
#include "engine/core/stored_settings.h"
#include "engine/core/strings.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"
#include "publisher/follow/social_popup.h"
#include "publisher/popups/hyperlinks.h"
#include "publisher/popups/popup_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace publisher {
namespace {

// Kept in memory only: if the process ends while the player is on the platform's page, that visit
// earns nothing, but the reward stays available for a later one.
struct VisitState {
    bool hasOpenedSocialApp = false;
    SocialMediaType lastOpenedPlatform = SocialMediaType::Unknown;
    bool isWatchingFocus = false;
};

VisitState& Visit() {
    return engine::Immortal<VisitState>();
}

// The key is built from the enumerator's name, as in "social_reward_TikTok". Changing what
// `NameOf` returns changes the key, and a reward already paid would then count as unpaid.
std::string RewardKey(SocialMediaType platform) {
    return fmt::format("social_reward_{}", NameOf(platform));
}

}  // namespace

std::string_view NameOf(SocialMediaType type) {
    switch (type) {
    case SocialMediaType::Instagram: return "Instagram";
    case SocialMediaType::Facebook: return "Facebook";
    case SocialMediaType::TikTok: return "TikTok";
    case SocialMediaType::Reddit: return "Reddit";
    case SocialMediaType::Unknown: break;
    }
    // Reached for `Unknown` and for a value outside the enumeration. The switch has no default, so
    // compilers that check enum switches can point out a newly added platform.
    return "Unknown";
}

std::string_view PlatformNameOf(SocialMediaType type) {
    for (const auto& [platform, name] : TundrelSocialIntegration::PlatformNames)
        if (platform == type) return name;
    return "";
}

// Fetching the event also starts the focus watch, so a game that only subscribes here still gets
// its grants.
engine::Event<SocialMediaType>& TundrelSocialIntegration::OnSocialPopupRewardGrant() {
    WatchFocus();
    return engine::Immortal<engine::Event<SocialMediaType>>();
}

void TundrelSocialIntegration::WatchFocus() {
    // The exchange sets the flag and returns its old value, so only the first call subscribes. A
    // second subscription would run the reward check twice for each return of focus.
    if (std::exchange(Visit().isWatchingFocus, true)) return;
    Tundrel::OnApplicationFocusTrue().Subscribe(engine::Lifetime::Process(), [] { CheckSocialRewardOnFocus(); });
}

const std::optional<SocialButtonList>& TundrelSocialIntegration::GetConfig() {
    // The first call settles the result for the process, including an empty or unparsable text. It
    // should therefore come after the remote configuration has arrived, since a value that comes
    // later is not picked up.
    static const std::optional<SocialButtonList> config = []() -> std::optional<SocialButtonList> {
        const std::string text = RemoteConfig::GetInstance().Get(ConfigKey, "");
        if (text.empty()) return std::nullopt;
        try {
            return engine::FromJsonText<SocialButtonList>(text);
        } catch (const std::exception& error) {
            TundrelLog::LogError(Tag, std::string("Error parsing social media config: ") + error.what());
            return std::nullopt;
        }
    }();
    return config;
}

SocialMediaType TundrelSocialIntegration::ParsePlatform(std::string_view name) {
    for (const auto& [platform, platformName] : PlatformNames)
        if (!name.empty() && engine::EqualsIgnoringCase(name, platformName)) return platform;
    return SocialMediaType::Unknown;
}

// Keeps the configuration's order, which becomes the order of the buttons on screen. Entries that
// are inactive, lack an address or name a platform outside `PlatformNames` are dropped.
std::vector<SocialButtonData> TundrelSocialIntegration::GetActiveButtons() {
    std::vector<SocialButtonData> active;
    if (!GetConfig()) return active;
    for (const SocialButtonData& button : GetConfig()->buttons)
        if (button.active && ParsePlatform(button.name) != SocialMediaType::Unknown && !button.url.empty())
            active.push_back(button);
    return active;
}

TundrelSocialIntegration::RewardInfo
TundrelSocialIntegration::GetRewardInfo(const std::vector<SocialButtonData>& buttons) {
    RewardInfo info;
    for (const SocialButtonData& button : buttons) {
        const int reward = std::max(button.reward, 0);
        // Rewards are compared with the first button's after negatives are raised to 0. Rewards
        // 50, 50, -10 count as 50, 50, 0, giving `AllSame` false and `MaxReward` 50. An empty list
        // leaves the defaults, 0 and true.
        if (&button != &buttons.front() && reward != std::max(buttons.front().reward, 0)) info.AllSame = false;
        info.MaxReward = std::max(info.MaxReward, reward);
    }
    return info;
}

// When a platform is listed more than once, the first active entry decides its address and reward.
// The pointer leads into the configuration held by `GetConfig`, which does not change after
// loading, so it stays valid.
const SocialButtonData* TundrelSocialIntegration::FirstActive(SocialMediaType type) {
    // `Unknown` is turned away first because its configuration name is empty and could match an
    // entry that has no name.
    if (type == SocialMediaType::Unknown || !GetConfig()) return nullptr;
    for (const SocialButtonData& button : GetConfig()->buttons)
        if (button.active && engine::EqualsIgnoringCase(button.name, PlatformNameOf(type))) return &button;
    return nullptr;
}

bool TundrelSocialIntegration::IsSocialEnabled(SocialMediaType type) {
    const SocialButtonData* button = FirstActive(type);
    return button && !button->url.empty();
}

int TundrelSocialIntegration::GetReward(SocialMediaType type) {
    const SocialButtonData* button = FirstActive(type);
    return button ? std::max(button->reward, 0) : 0;
}

std::optional<std::string> TundrelSocialIntegration::GetUrl(SocialMediaType type) {
    const SocialButtonData* button = FirstActive(type);
    return button ? std::optional(button->url) : std::nullopt;
}

// With rewards 100 and 100 the text promises "100 coins"; with 100 and 50 it promises "up to 100
// coins". No buttons, or no positive reward, gives the text without coins.
std::string TundrelSocialIntegration::ContentFor(const std::vector<SocialButtonData>& buttons) {
    const RewardInfo info = GetRewardInfo(buttons);
    if (buttons.empty() || info.MaxReward <= 0) return "Follow us for updates and giveaways.";
    if (info.AllSame)
        return fmt::format("Follow us for updates, giveaways, and {} coins just for hopping on board.", info.MaxReward);
    return fmt::format("Follow us for updates, giveaways, and up to {} coins just for hopping on board.",
                       info.MaxReward);
}

void TundrelSocialIntegration::ShowSocialPopup() {
    WatchFocus();
    auto* popup = TundrelPopupManager::Instance().ShowPopup<SocialPopup>(social_popup_path::Social);
    if (!popup) return;
    const std::vector<SocialButtonData> buttons = GetActiveButtons();
    popup->Initialize(ContentFor(buttons));
    // The popup has its text by now and stays open without buttons; only the analytics event is
    // skipped.
    if (buttons.empty()) return;
    std::vector<std::string> names;
    names.reserve(buttons.size());
    for (const SocialButtonData& button : buttons) names.push_back(button.name);
    Params params = Params::New().Set("socialButtons", fmt::format("{}", fmt::join(names, ",")));
    Tundrel::Event("pentrax_socials_show_popup", -1, &params);
}

void TundrelSocialIntegration::SocialButtonClick(SocialMediaType type) {
    const auto url = GetUrl(type);
    if (!IsSocialEnabled(type) || !url || url->empty()) return;
    WatchFocus();
    // The visit is noted before the page opens, because opening it may take the focus away and the
    // return of focus reads this state. A tap on a second platform before that return replaces the
    // first, so only the last one tapped is considered for a reward.
    Visit().lastOpenedPlatform = type;
    Visit().hasOpenedSocialApp = true;
    Params params = Params::New().Set("socialApp", std::string(NameOf(type)));
    Tundrel::Event("pentrax_socials_button_click", -1, &params);
    TundrelLog::Log(Tag, fmt::format("Opening social media URL for {}: {}", NameOf(type), *url));
    HyperlinkUtils::OpenURL(*url);
}

bool TundrelSocialIntegration::HasReceivedSocialReward(SocialMediaType platform) {
    return engine::StoredSettings::GetInt(RewardKey(platform), 0) == 1;
}

void TundrelSocialIntegration::MarkSocialRewardReceived(SocialMediaType platform) {
    engine::StoredSettings::SetInt(RewardKey(platform), 1);
    engine::StoredSettings::Flush();
}

void TundrelSocialIntegration::CheckSocialRewardOnFocus() {
    VisitState& visit = Visit();
    if (!visit.hasOpenedSocialApp || visit.lastOpenedPlatform == SocialMediaType::Unknown) return;
    // The visit is used up before anything else happens, so a further change of focus finds no
    // platform and stops at the check above.
    const SocialMediaType platform = std::exchange(visit.lastOpenedPlatform, SocialMediaType::Unknown);
    visit.hasOpenedSocialApp = false;
    if (HasReceivedSocialReward(platform)) {
        TundrelLog::Log(Tag, fmt::format("Reward already received for {}", NameOf(platform)));
        return;
    }
    // Marked as paid before the grant is raised, so a subscriber that asks
    // `HasReceivedSocialReward` already gets true and a repeated check cannot pay again.
    MarkSocialRewardReceived(platform);
    OnSocialPopupRewardGrant().Raise(platform);
    TundrelLog::Log(Tag, fmt::format("Reward granted for {}: {} coins", NameOf(platform), GetReward(platform)));
    Params params = Params::New().Set("platform", std::string(NameOf(platform))).Set("reward", GetReward(platform));
    Tundrel::Event("pentrax_socials_reward_grant", -1, &params);
}

}  // namespace publisher
